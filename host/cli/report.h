#pragma once

// The plug-in's answers in words: its result document and its result codes.

#include <string>
#include <string_view>
#include <vector>

namespace dorv::cli {

/// Each text is one line in ISO-8859-15.
struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> hints;
    /// Empty unless the document reports success.
    std::string success;
};

/// Throws std::runtime_error for a document that cannot be read.
Report readReport(const std::string& resultXml);

std::string_view meaningOf(int resultCode);

}  // namespace dorv::cli
