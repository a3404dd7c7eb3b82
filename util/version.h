#pragma once

// Four-part version numbers, and the versions of this library.
//
//     DorvVersion("23, 3, 8, 0") > DorvVersion("22.0.0.0")

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace dorv::util {

inline constexpr char FILE_VERSION[] = "2016, 2, 16, 0";
inline constexpr char PRODUCT_VERSION[] = "23, 3, 8, 0";

class DorvVersion {
public:
    DorvVersion() = default;
    DorvVersion(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision);
    explicit DorvVersion(std::string_view text);

    /// Any run of non-digits separates numbers, one above 32767 ends the reading, and missing parts are 0.
    /// Returns whether all four were read.
    bool parse(std::string_view text);
    /// "23, 3, 8, 0"; empty when all parts are 0.
    std::string toString() const;

    /// -1, 0 or 1.
    std::int16_t compare(const DorvVersion& other) const;
    // clang-tidy 14 takes the comparison with 0 that this implies for a null pointer.
    auto operator<=>(const DorvVersion& other) const = default;  // NOLINT(modernize-use-nullptr)

    std::int16_t getMajor() const { return parts_[0]; }
    std::int16_t getMinor() const { return parts_[1]; }
    std::int16_t getBuild() const { return parts_[2]; }
    std::int16_t getRevision() const { return parts_[3]; }
    void setMajor(std::int16_t major) { parts_[0] = major; }
    void setMinor(std::int16_t minor) { parts_[1] = minor; }
    void setBuild(std::int16_t build) { parts_[2] = build; }
    void setRevision(std::int16_t revision) { parts_[3] = revision; }

private:
    std::array<std::int16_t, 4> parts_{};
};

std::ostream& operator<<(std::ostream& stream, const DorvVersion& version);

const std::string& getUtilVersion();
std::unique_ptr<DorvVersion> createFileVersion();
std::unique_ptr<DorvVersion> createProductVersion();

}  // namespace dorv::util
