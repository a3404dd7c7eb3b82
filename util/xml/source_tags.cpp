/*
 * Cuts names and attribute values out of the source of a tag by plain search, without checking the
 * syntax. The helper takeUntil shortens the view it is given, so a tag is consumed from left to
 * right, while the caller's own view stays as it was.
 */
#include "util/xml/source_tags.h"

#include <algorithm>

#include "util/strings.h"

namespace dorv::util::xml {
namespace {

/// Takes what comes before the first of the delimiters off the text, and that delimiter too.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view piece = text.substr(0, text.find_first_of(delimiters));
    // Without a delimiter the piece is the whole text, and the smaller length keeps the cut inside
    // it.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view takeTagName(std::string_view& tag) {
    takeUntil(tag, "<");
    return takeUntil(tag, " \t\r\n/>");
}

}  // namespace

std::string_view lastTag(std::string_view text) {
    // No attribute value may hold a "<".
    return text.substr(std::min(text.rfind('<'), text.size()));
}

std::string_view tagName(std::string_view startTag) {
    return takeTagName(startTag);
}

bool isEmptyElementTag(std::string_view startTag) {
    return startTag.ends_with("/>");
}

std::vector<std::string_view> attributeValues(std::string_view startTag) {
    std::vector<std::string_view> values;
    takeTagName(startTag);
    while (true) {
        const std::string_view name = trimView(takeUntil(startTag, "="));
        const std::size_t opening = startTag.find_first_of("\"'");
        // Behind the last attribute no quote is left, which ends the loop.
        if (opening == std::string_view::npos) {
            return values;
        }
        // Only the kind of quote that opened a value ends it, so "it's" keeps its apostrophe.
        const std::string_view quote = startTag.substr(opening, 1);
        startTag.remove_prefix(opening + 1);
        const std::string_view value = takeUntil(startTag, quote);
        if (name != "xmlns" && !name.starts_with("xmlns:")) {
            values.push_back(value);
        }
    }
}

}  // namespace dorv::util::xml
