#pragma once

// The MD5 message digest of RFC 1321.
//
//     const MD5::Digest digest = MD5().digest(text.data(), 0, text.size());

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorv::digest {

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// Passes in the `length` bytes at `data` + `offset`.
    void update(const void* data, std::size_t offset, std::size_t length);
    /// Pads the message and returns its digest. Nothing is reset: further bytes continue behind the padding.
    Digest digest();
    Digest digest(const void* data, std::size_t offset, std::size_t length);
    /// -1, 0 or 1, by the digests last computed.
    int compare(const MD5& other) const;

private:
    static constexpr std::size_t BLOCK_SIZE = 64;

    void processBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, BLOCK_SIZE> block_{};
    Digest digest_{};
};

}  // namespace dorv::digest
