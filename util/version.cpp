#include "util/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/strings.h"

namespace dorv::util {

DorvVersion::DorvVersion(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision)
    : parts_{major, minor, build, revision} {}

DorvVersion::DorvVersion(std::string_view text) {
    parse(text);
}

bool DorvVersion::parse(std::string_view text) {
    parts_ = {};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::int16_t& part : parts_) {
        const auto [stop, error] = std::from_chars(std::find_if(next, end, isAsciiDigit), end, part);
        if (error != std::errc()) {
            return false;
        }
        next = stop;
    }
    return true;
}

std::string DorvVersion::toString() const {
    if (*this == DorvVersion()) {
        return {};
    }
    std::string text;
    for (const std::int16_t part : parts_) {
        text.append(text.empty() ? "" : ", ").append(std::to_string(part));
    }
    return text;
}

std::int16_t DorvVersion::compare(const DorvVersion& other) const {
    return static_cast<std::int16_t>((*this > other) - (*this < other));
}

std::ostream& operator<<(std::ostream& stream, const DorvVersion& version) {
    return stream << version.toString();
}

const std::string& getUtilVersion() {
    static const std::string version = "22.0.0.0";
    return version;
}

std::unique_ptr<DorvVersion> createFileVersion() {
    return std::make_unique<DorvVersion>(FILE_VERSION);
}

std::unique_ptr<DorvVersion> createProductVersion() {
    return std::make_unique<DorvVersion>(PRODUCT_VERSION);
}

}  // namespace dorv::util
