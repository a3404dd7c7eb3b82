/*
 * Converts the plug-in's ISO-8859-15 texts to UTF-8 and writes them to a C stream; the logger
 * sends its lines to standard error by the same path.
 */
#include "host/cli/console.h"

#include <algorithm>

#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::cli {

using namespace plugin2::iface;

// Byte A4, the euro sign U+20AC, takes the three-byte branch and becomes E2 82 AC. ISO-8859-15 has
// no character that would need four bytes.
std::string toUtf8(std::string_view latin9) {
    std::string utf8;
    utf8.reserve(latin9.size());
    const auto put = [&](char32_t bits) { utf8 += static_cast<char>(bits); };
    for (const char byte : latin9) {
        const char32_t codePoint = util::latin9::toCodePoint(static_cast<unsigned char>(byte));
        if (codePoint < 0x80) {
            put(codePoint);
            continue;
        }
        if (codePoint < 0x800) {
            put(0xC0 | codePoint >> 6);
        } else {
            put(0xE0 | codePoint >> 12);
            put(0x80 | (codePoint >> 6 & 0x3F));
        }
        put(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

void putBytes(std::FILE* stream, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

void putLine(std::FILE* stream, std::string_view latin9) {
    putBytes(stream, toUtf8(latin9) + '\n');
}

void ConsoleLogger::log(const std::string& text, int level) {
    static constexpr const char* PREFIXES[] = {
        "log trace: ", "log debug: ", "log info: ", "log warning: ", "log error: "};
    if (isEnabled(level)) {
        // Clamping keeps the index within PREFIXES: a level of 7 is labelled as an error, one of
        // -1 as a trace.
        putLine(stderr, PREFIXES[std::clamp(level, LEVEL_TRACE, LEVEL_ERROR)] + util::withoutControls(text));
    }
}

}  // namespace dorv::cli
