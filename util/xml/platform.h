#pragma once

// The one way to a Xerces parser. It is safe on outside text: it opens no DTD, entity or schema.
//
//     const auto reader = createSaxReader();
//     reader->setContentHandler(&handler);
//     reader->setErrorHandler(&handler);
//     reader->parse(*createMemorySource(text, "XML Document", "ISO-8859-15"));

#include <cstddef>
#include <memory>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace dorv::util::xml {

/// Initialises Xerces on the first call. It is never terminated, so that nothing kept can dangle.
void initializeXerces();

/// A reader with namespaces and source offsets on and validation off; initialises Xerces. A DOCTYPE with an internal
/// or external subset is a fatal error: the error handler hears of it, and the parse ends with that SAXParseException.
/// So are more than 1,000 open elements and attributes at once.
std::unique_ptr<xercesc::SAX2XMLReader> createSaxReader();

/// The same for this one text, and a fifth faster if that is a plain one.
std::unique_ptr<xercesc::SAX2XMLReader> createSaxReaderFor(std::string_view text);

/// The bytes at the start of the text that a reader's source offsets do not count.
std::size_t byteOrderMarkLength(std::string_view text);

/// A source over `text`, which is not copied. A non-empty encoding overrides the one that the text declares.
std::unique_ptr<xercesc::InputSource> createMemorySource(std::string_view text, std::string_view systemId,
                                                         std::string_view encoding = {});

}  // namespace dorv::util::xml
