#pragma once

// Finds the pieces of tags in the source of a document, for which the parser gives no offsets. The tags must have
// passed the parser, and the encoding must extend ASCII. Results point into the argument and never beyond it.

#include <string_view>
#include <vector>

namespace dorv::util::xml {

/// The tag with which `text` ends.
std::string_view lastTag(std::string_view text);
/// The name as written, prefix included.
std::string_view tagName(std::string_view startTag);
bool isEmptyElementTag(std::string_view startTag);
/// What stands between the quotes of each attribute, in order. Namespace declarations are no attributes.
std::vector<std::string_view> attributeValues(std::string_view startTag);

}  // namespace dorv::util::xml
