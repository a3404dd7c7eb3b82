#include "util/md5.h"

#include <bit>

#include <boost/endian/conversion.hpp>

namespace dorv::digest {
namespace {

/// The first 32 bits of |sin(1)| to |sin(64)|.
constexpr std::array<std::uint32_t, 64> SINES{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

/// Sixteen steps that share a mixing function, a walk through the block's words and a cycle of rotations.
struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    std::size_t stride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> ROUNDS{{
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

/// Where the last block holds the length of the message.
constexpr std::size_t LENGTH_OFFSET = 56;

}  // namespace

void MD5::update(const void* data, std::size_t offset, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        block_[byteCount_ % BLOCK_SIZE] = static_cast<const std::uint8_t*>(data)[offset + i];
        if (++byteCount_ % BLOCK_SIZE == 0) {
            processBlock();
        }
    }
}

MD5::Digest MD5::digest() {
    const std::uint64_t bitCount = byteCount_ * 8;
    std::uint8_t padding = 0x80;
    do {
        update(&padding, 0, 1);
        padding = 0;
    } while (byteCount_ % BLOCK_SIZE != LENGTH_OFFSET);
    boost::endian::store_little_u64(&block_[LENGTH_OFFSET], bitCount);
    processBlock();
    for (std::size_t i = 0; i < state_.size(); ++i) {
        boost::endian::store_little_u32(&digest_[4 * i], state_[i]);
    }
    return digest_;
}

MD5::Digest MD5::digest(const void* data, std::size_t offset, std::size_t length) {
    update(data, offset, length);
    return digest();
}

int MD5::compare(const MD5& other) const {
    return (digest_ > other.digest_) - (digest_ < other.digest_);
}

void MD5::processBlock() {
    auto words = state_;
    for (std::size_t step = 0; step < SINES.size(); ++step) {
        const Round& round = ROUNDS[step / 16];
        const auto [a, b, c, d] = words;
        const std::size_t word = (round.firstWord + step * round.stride) % 16;
        const std::uint32_t sum =
            a + round.mix(b, c, d) + SINES[step] + boost::endian::load_little_u32(&block_[4 * word]);
        words = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) {
        state_[i] += words[i];
    }
}

}  // namespace dorv::digest
