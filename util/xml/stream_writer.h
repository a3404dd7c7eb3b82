#pragma once

// A forward-only writer that appends XML to the caller's text. It neither checks names nor transcodes. Indented output
// has CR LF line ends and tabs on every platform, and no line end after the last line.
//
//     XmlStreamWriter writer(out, "ISO-8859-15", true);
//     writer.writeStartDocument();
//     writer.writeElement("Text", "a < b");
//     writer.writeEndDocument();

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::util::xml {

/// An attribute without an open tag, an end tag without an open element, or an unknown namespace.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlStreamWriter {
public:
    /// `out` must outlive the writer. The encoding is only named in the XML declaration.
    XmlStreamWriter(std::string& out, std::string_view encoding, bool indent);

    /// The first element declares the default namespace, unless that is marked as written.
    void setDefaultNamespace(std::string_view uri);
    void setDefaultNamespaceWritten(bool written);
    void setPrefix(std::string_view prefix, std::string_view uri);
    /// Empty for the default namespace; throws for a namespace without a prefix.
    const std::string& getPrefix(std::string_view uri) const;

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);
    /// Ends all open elements.
    void writeEndDocument();
    void writeDTD(std::string_view dtd);
    void writeComment(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);

    // Mind the argument orders of the forms that take a prefix; they do not use the namespace.
    void writeStartElement(std::string_view localName);
    void writeStartElement(std::string_view namespaceUri, std::string_view localName);
    void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view namespaceUri);
    void writeEmptyElement(std::string_view localName);
    void writeEmptyElement(std::string_view namespaceUri, std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view namespaceUri, std::string_view localName);
    /// Always writes an end tag: <a></a> is not collapsed.
    void writeEndElement();
    /// An empty text gives an empty-element tag.
    void writeElement(std::string_view localName, std::string_view text);
    void writeElement(std::string_view namespaceUri, std::string_view localName, std::string_view text);
    void writeElementIfNotEmpty(std::string_view localName, std::string_view text);
    void writeElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName, std::string_view text);

    // Only directly after a start element, an empty element or another attribute. The value is escaped as text is,
    // and so are the double quote, tab and line feed.
    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view namespaceUri, std::string_view localName,
                        std::string_view value);
    void writeNamespace(std::string_view prefix, std::string_view uri);
    void writeDefaultNamespace(std::string_view uri);

    /// Escapes &, < and >, and a carriage return, which a parser would read as a line feed. Other control bytes are
    /// written as they are.
    void writeCharacters(std::string_view text);
    void writeCharacters(const char* text, std::size_t length);
    void writeCData(std::string_view text);
    void writeRaw(std::string_view text);
    void writeRaw(const char* text, std::size_t length);

private:
    enum class OpenTag { NONE, START, EMPTY };

    void openTag(std::string_view name, OpenTag kind);
    void closeTag();
    void startLine();
    template <class... Pieces>
    void append(const Pieces&... pieces);
    void appendEscaped(std::string_view text, bool inAttribute);

    std::string* out_;
    std::string encoding_;
    bool indent_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    OpenTag openTag_ = OpenTag::NONE;
    bool written_ = false;
    bool endsAfterChild_ = false;
};

/// Where the first control character stands that XML 1.0 cannot hold, or npos. A text that was read from XML 1.1 may
/// have them.
std::size_t findForbiddenCharacter(std::string_view text);
/// Puts "?" for each such character, and tells whether there was one.
bool maskForbiddenCharacters(std::string& xml);

}  // namespace dorv::util::xml
