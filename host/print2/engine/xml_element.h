#pragma once

// A template as a tree of elements and attributes. Whatever is malformed or missing throws TemplateError.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::print2 {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// Null when it is missing.
    const std::string* findAttribute(std::string_view attributeName) const;
    const std::string& getAttribute(std::string_view attributeName) const;
    /// The elements of this name at any depth, in document order, without those inside one of them.
    std::vector<const XmlElement*> findAll(std::string_view elementName) const;
    /// The first of those.
    const XmlElement& get(std::string_view elementName) const;
};

/// The root element.
XmlElement parseXml(std::string_view text);

}  // namespace dorv::print2
