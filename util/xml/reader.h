#pragma once

// Answers a query (query.h) in one streaming pass over an XML text.
//
//     const std::string name = readXmlValue(xml, "/List/Entry[2]/@name");

#include <cstddef>
#include <string>
#include <string_view>

#include "util/xml/query.h"

namespace dorv::util::xml {

class XmlTransformations;

/// Reads until every node has its matches, an element matches `stopPath`, or the text ends; what follows is not looked
/// at. Faults of the text come back in the result, which points into the text. A position in a path that is no integer
/// throws as `toInt` does. A read cannot be continued, so there is no `state` to pass. With `expectedEncoding` the text
/// is read in that encoding and may declare no other.
XmlQueryResult readXml(const char* data, std::size_t length, const XmlQuery& query, std::string_view stopPath = {},
                       std::nullptr_t state = nullptr, std::string_view expectedEncoding = {});

/// The same, and appends the text to `output` with the contents of the table's elements replaced (transform.h).
XmlQueryResult readXml(const char* data, std::size_t length, const XmlQuery& query, XmlTransformations& transformations,
                       std::string& output, std::string_view stopPath = {}, std::nullptr_t state = nullptr,
                       std::string_view expectedEncoding = {});

// The value or the source text of the first match, or an empty text. A fault before it throws std::runtime_error.

std::string readXmlValue(std::string_view xml, std::string_view path);
std::string readXmlValue(const char* data, std::size_t length, std::string_view path);
std::string readXmlSource(std::string_view xml, std::string_view path);
std::string readXmlSource(const char* data, std::size_t length, std::string_view path);

}  // namespace dorv::util::xml
