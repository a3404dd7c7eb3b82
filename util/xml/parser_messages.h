#pragma once

// The tails of the error texts that quote the parser. Its message is transcoded lossily, so that this cannot fail.

#include <string>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/xml/transcoding.h"

namespace dorv::util::xml {

inline std::string describe(const xercesc::XMLException& error) {
    return "Code: " + std::to_string(error.getCode()) + " Nachricht: \"" +
           TranscodedString(error.getMessage(), true).str() + '"';
}

inline std::string describe(const xercesc::SAXParseException& error) {
    return "Zeile " + std::to_string(error.getLineNumber()) + " Spalte " + std::to_string(error.getColumnNumber()) +
           ". Nachricht: \"" + TranscodedString(error.getMessage(), true).str() + '"';
}

}  // namespace dorv::util::xml
