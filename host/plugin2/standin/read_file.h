#pragma once

// Whole files as texts. Both functions throw std::system_error, whose text names the file.

#include <string>

namespace dorv::standin {

/// A regular file takes one allocation and is not copied.
std::string readFile(const std::string& path);
std::string readStandardInput();

}  // namespace dorv::standin
