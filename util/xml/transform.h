#pragma once

// Copies an XML text byte for byte, except for the contents of chosen elements. New content is not escaped. Of the
// entries that match an element the first one applies, and nothing inside that element is matched.
//
//     transformXml("<A><B/></A>", "/A/B", "new") == "<A><B>new</B></A>"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/xml/path.h"

namespace dorv::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// From the source text between an element's tags to well-formed content.
    virtual std::string transform(const std::string& oldContent) = 0;
};

/// The table for the transforming form of `readXml` (reader.h).
class XmlTransformations {
public:
    /// Offset and length of a replacement in the output.
    using Position = std::pair<std::size_t, std::size_t>;

    // Both return the index of the new entry.
    std::size_t addStaticValue(std::string_view path, std::string_view value);
    /// The function stays the caller's and must live as long as the table is used.
    std::size_t addTransformation(std::string_view path, ITransformationFunction* function);

    // Empty for an unknown entry.
    std::vector<Position> getPositions(std::size_t index) const;
    std::vector<Position> getPositions(std::string_view path) const;

private:
    friend class TransformingCopy;

    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::unique_ptr<ITransformationFunction> ownedFunction;
        std::vector<Position> positions;
    };

    std::vector<Entry> entries_;
};

/// Applies a table during one read. The reader reports every element, with views into the source.
class TransformingCopy {
public:
    TransformingCopy(XmlTransformations& transformations, std::string_view source, std::string& output);

    void startElement(const Path& location, std::string_view startTag);
    void endElement(const Path& location, std::string_view content);
    /// Copies what is left of the source.
    void finish();

private:
    void copyUpTo(const char* end);

    XmlTransformations& transformations_;
    std::vector<Path> paths_;
    std::string_view uncopied_;
    std::string& output_;

    // The open element whose content is to be replaced, if `entry_` is set.
    XmlTransformations::Entry* entry_ = nullptr;
    std::size_t depth_ = 0;
    std::string_view startTag_;
};

// Replaces the content of every element at `path`. Throws std::runtime_error for a faulty text.

std::string transformXml(std::string_view xml, std::string_view path, std::string_view value);
std::string transformXml(const char* data, std::size_t length, std::string_view path, std::string_view value);

}  // namespace dorv::util::xml
