#pragma once

// The document "DorvBearbeiteVorgang", in which the host gets the errors and hints of a run, or its success.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "comp/dorvqim2/result/processing_result.h"

namespace dorv::qim2 {

/// A result document that cannot be read.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The errors and hints of an earlier document; none for an empty text. Throws XmlError.
ProcessingResult parseResultDocument(const std::string& xml);

/// How many entries of a kind can bear on the document. A declaration can have millions of errors.
std::size_t getRelevantEntryCount();

/// Lists as many errors and hints as the flags and the host's settings ask for, by default 20 of each. Nothing marks
/// a list as cut short. With errors that are not listed, the root element is empty.
std::string writeResultDocument(IFlagSource* flags, const ProcessingResult& result);

}  // namespace dorv::qim2
