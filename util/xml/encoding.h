#pragma once

// Checks that a document declares the encoding that its reader expects.
//
//     XmlEncodingHandler check("ISO-8859-15");
//     reader->installAdvDocHandler(&check);

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/document_handler.h"

namespace dorv::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Case and surrounding blanks do not matter.
bool isSameEncoding(std::string_view a, std::string_view b);

/// Whether the encoding spends more than one byte on an ASCII character, as UTF-16 and UTF-32 do. A reader hands out
/// pieces of the text as 8-bit text, so it refuses such a text with `wideEncodingRefusal`. An unknown name is not wide.
bool isWideEncoding(std::string_view encoding);
WrongEncodingException wideEncodingRefusal();

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// With an empty name any encoding passes. A document that declares none always does.
    explicit XmlEncodingHandler(std::string_view expectedEncoding);

    /// Throws WrongEncodingException, which ends the parse, also for a declared UTF-16 or UTF-32.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone, const XMLCh* detected) override;

    bool isEncodingDeclared() const { return !declared_.empty(); }
    /// The encoding in which values are handed out: the declared one where it was checked, else ISO-8859-15.
    std::string getActualEncoding() const;
    /// The encoding in which the parser reads the document.
    std::string getSourceEncoding() const;

private:
    std::string expected_;
    std::string declared_;
};

}  // namespace dorv::util::xml
