#pragma once

// What the documents that the services hand to the host have in common.

#include <string>
#include <string_view>

#include "util/xml/stream_writer.h"
#include "util/xml/transcoding.h"

namespace dorv::qim2 {

inline constexpr char XML_NAMESPACE_BASE[] = "http://xml.dorv.example";

/// Appends the XML declaration and opens the root element, in the namespace that is named after it.
inline util::xml::XmlStreamWriter startHostDocument(std::string& out, std::string_view root) {
    util::xml::XmlStreamWriter writer(out, util::xml::SYSTEM_ENCODING, true);
    writer.setDefaultNamespace(std::string(XML_NAMESPACE_BASE).append("/DorvXML/1.0/").append(root));
    writer.writeStartDocument();
    writer.writeStartElement(root);
    return writer;
}

}  // namespace dorv::qim2
