/*
 * Builds XML front to back in the caller's string. A tag stays without its closing bracket until
 * the next call that writes something other than an attribute; closeTag then completes it, which
 * is how attributes can follow an element. The names in openElements_ supply the end tags and, by
 * their number, the depth for indenting. Forms that take just a namespace and a local name look up
 * the prefix and hand on to the forms for finished names, so prefixes and the default namespace
 * must be set before they are used.
 */
#include "util/xml/stream_writer.h"

#include <algorithm>

#include "util/strings.h"

namespace dorv::util::xml {
namespace {

std::string qualifiedName(std::string_view prefix, std::string_view localName) {
    return std::string(prefix).append(":").append(localName);
}

/// Whether XML 1.0 has no place for the byte, not even as a character reference.
bool isForbidden(char byte) {
    // The cast matters where char is signed: the byte 0xE4 would be -28 there, less than a blank,
    // and every non-ASCII letter would count as forbidden.
    return static_cast<unsigned char>(byte) < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

/// Null for a byte that stands for itself. A parser reads a tab or a line break in an attribute as a blank, and a
/// carriage return in text as a line feed; as references they keep their value.
const char* entityFor(char byte, bool inAttribute) {
    switch (byte) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        // XML does not allow "]]>" in text, and escaping each ">" keeps it out.
        case '>':
            return "&gt;";
        // Values are written between double quotes, so a single quote needs no reference in either
        // place.
        case '"':
            return inAttribute ? "&quot;" : nullptr;
        case '\t':
            return inAttribute ? "&#9;" : nullptr;
        case '\n':
            return inAttribute ? "&#10;" : nullptr;
        case '\r':
            return "&#13;";
        default:
            return nullptr;
    }
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& out, std::string_view encoding, bool indent)
    : out_(&out), encoding_(encoding), indent_(indent) {}

template <class... Pieces>
void XmlStreamWriter::append(const Pieces&... pieces) {
    // Tells whether this writer has put out anything yet, which startLine needs to know. Text that
    // was in the string before does not count.
    written_ = true;
    ((*out_ += pieces), ...);
}

void XmlStreamWriter::setDefaultNamespace(std::string_view uri) {
    defaultNamespace_ = uri;
}

void XmlStreamWriter::setDefaultNamespaceWritten(bool written) {
    defaultNamespaceWritten_ = written;
}

// Only fills the table for getPrefix and writes nothing; the declaration itself takes a call of
// writeNamespace. A second prefix for the same namespace replaces the first.
void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    prefixes_[std::string(uri)] = prefix;
}

const std::string& XmlStreamWriter::getPrefix(std::string_view uri) const {
    static const std::string none;
    // The default namespace wins even if it also has a prefix. While none is set it is empty, so
    // an empty namespace gives an unprefixed name instead of an exception.
    if (uri == defaultNamespace_) {
        return none;
    }
    const auto entry = prefixes_.find(uri);
    // An empty prefix in the table counts as missing; only the default namespace may go without
    // one.
    if (entry == prefixes_.end() || entry->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return entry->second;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    writeProcessingInstruction(
        "xml", std::string("version=\"").append(version).append("\" encoding=\"").append(encoding) + '"');
}

void XmlStreamWriter::writeEndDocument() {
    // Needed when the root is an empty element: it is not in openElements_, so the loop would not
    // run and its tag would stay unfinished.
    closeTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeDTD(std::string_view dtd) {
    // Unlike a processing instruction, the declaration starts no new line, even in indented
    // output.
    closeTag();
    append("<!DOCTYPE ", dtd, '>');
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closeTag();
    append("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    closeTag();
    startLine();
    append("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    // A "?>" in the data would end the instruction early. Parsers resolve no references inside an
    // instruction, so a reader gets the replacement as it stands here.
    writeProcessingInstruction(std::string(target) + ' ' + replaceAll(data, "?>", "?&gt;"));
}

void XmlStreamWriter::writeStartElement(std::string_view localName) {
    openTag(localName, OpenTag::START);
    // Comes after openTag, which indents by the number of open elements: the new element must not
    // count towards its own depth.
    openElements_.emplace_back(localName);
}

void XmlStreamWriter::writeStartElement(std::string_view namespaceUri, std::string_view localName) {
    const std::string& prefix = getPrefix(namespaceUri);
    if (prefix.empty()) {
        writeStartElement(localName);
    } else {
        writeStartElement(prefix, localName, namespaceUri);
    }
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName, std::string_view) {
    writeStartElement(qualifiedName(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view localName) {
    // The name is not added to openElements_, so no writeEndElement belongs to it; such a call
    // would end the element around it.
    openTag(localName, OpenTag::EMPTY);
}

void XmlStreamWriter::writeEmptyElement(std::string_view namespaceUri, std::string_view localName) {
    writeEmptyElement(getPrefix(namespaceUri), namespaceUri, localName);
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view, std::string_view localName) {
    if (prefix.empty()) {
        writeEmptyElement(localName);
    } else {
        writeEmptyElement(qualifiedName(prefix, localName));
    }
}

void XmlStreamWriter::writeEndElement() {
    closeTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    // The name is taken off before startLine runs, so the end tag gets as many tabs as its start
    // tag. With one element around it, one name is left and one tab is written.
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // The end tag goes on a line of its own only behind a child element. An element that holds
    // just text stays on one line, since a break there would become part of the text.
    if (endsAfterChild_) {
        startLine();
    }
    append('<', '/', name, '>');
    endsAfterChild_ = true;
}

void XmlStreamWriter::writeElement(std::string_view localName, std::string_view text) {
    // Passing the default namespace makes getPrefix return the empty prefix, so the name is
    // written as given.
    writeElement(defaultNamespace_, localName, text);
}

void XmlStreamWriter::writeElement(std::string_view namespaceUri, std::string_view localName, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, localName);
    } else {
        writeElementIfNotEmpty(namespaceUri, localName, text);
    }
}

void XmlStreamWriter::writeElementIfNotEmpty(std::string_view localName, std::string_view text) {
    writeElementIfNotEmpty(defaultNamespace_, localName, text);
}

void XmlStreamWriter::writeElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName,
                                             std::string_view text) {
    if (!text.empty()) {
        writeStartElement(namespaceUri, localName);
        writeCharacters(text);
        writeEndElement();
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    // Once closeTag has run, the bracket is written and an attribute would land in the content. A
    // repeated name is not noticed here.
    if (openTag_ == OpenTag::NONE) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    append(' ', name, '=', '"');
    appendEscaped(value, true);
    append('"');
}

void XmlStreamWriter::writeAttribute(std::string_view namespaceUri, std::string_view localName,
                                     std::string_view value) {
    const std::string& prefix = getPrefix(namespaceUri);
    if (prefix.empty()) {
        writeAttribute(localName, value);
    } else {
        writeAttribute(prefix, namespaceUri, localName, value);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view, std::string_view localName,
                                     std::string_view value) {
    writeAttribute(qualifiedName(prefix, localName), value);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    // Writes the declaration only. For the lookup by namespace to find the prefix, setPrefix must
    // be called as well.
    writeAttribute(qualifiedName("xmlns", prefix), uri);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    // Happens for an empty text too, after which the element takes no more attributes.
    closeTag();
    appendEscaped(text, false);
}

void XmlStreamWriter::writeCharacters(const char* text, std::size_t length) {
    writeCharacters({text, length});
}

void XmlStreamWriter::writeCData(std::string_view text) {
    closeTag();
    // A section cannot hold its own end mark, so the mark is split over two sections: for "a]]>b"
    // the first holds "a]]" and the second ">b", which a parser joins again.
    append("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    // Completes a pending tag, so the raw text lands in the content. Elements inside that text are
    // not tracked, and its start and end tags must balance on their own.
    closeTag();
    append(text);
}

void XmlStreamWriter::writeRaw(const char* text, std::size_t length) {
    writeRaw({text, length});
}

void XmlStreamWriter::openTag(std::string_view name, OpenTag kind) {
    // The previous tag must be complete before the line break, or the break would fall inside it.
    closeTag();
    startLine();
    append('<', name);
    // Must be set before the namespace is declared below, because writeAttribute throws while no
    // tag is open.
    openTag_ = kind;
    endsAfterChild_ = kind == OpenTag::EMPTY;
    if (!defaultNamespaceWritten_ && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    // Set even if there was nothing to declare. A default namespace that is set after the first
    // element is therefore not declared until setDefaultNamespaceWritten(false) is called.
    defaultNamespaceWritten_ = true;
}

void XmlStreamWriter::closeTag() {
    if (openTag_ == OpenTag::START) {
        append('>');
    } else if (openTag_ == OpenTag::EMPTY) {
        append('/', '>');
    }
    // Makes a second call do nothing, so callers need not know whether a tag is pending.
    openTag_ = OpenTag::NONE;
}

void XmlStreamWriter::startLine() {
    // Breaks go before a line, not after it. So the first line has none in front and the last has
    // none behind.
    if (indent_ && written_) {
        append('\r', '\n');
        out_->append(openElements_.size(), '\t');
    }
}

void XmlStreamWriter::appendEscaped(std::string_view text, bool inAttribute) {
    // Start of the part not yet written. For "a<b" the loop writes "a" and the reference at index
    // 1 and sets this to 2; the rest, "b", follows after the loop.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* entity = entityFor(text[i], inAttribute)) {
            append(text.substr(copied, i - copied), entity);
            copied = i + 1;
        }
    }
    append(text.substr(copied));
}

std::size_t findForbiddenCharacter(std::string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), isForbidden);
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// One byte replaces one byte, so the length and all offsets into the text stay valid.
bool maskForbiddenCharacters(std::string& xml) {
    bool found = false;
    for (char& byte : xml) {
        if (isForbidden(byte)) {
            byte = '?';
            found = true;
        }
    }
    return found;
}

}  // namespace dorv::util::xml
