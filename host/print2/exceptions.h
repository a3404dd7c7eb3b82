#pragma once

// What a print class throws when it cannot work at all. The engine lets it pass.
//
//     throw PrintException("Keine Daten", __FILE__, __LINE__);

#include <exception>
#include <string>
#include <utility>

#include "host/export.h"

namespace dorv::print2 {

class DORV_EXPORT PrintException : public std::exception {
public:
    PrintException(std::string message, std::string file, int line)
        : message_(std::move(message)), file_(std::move(file)), line_(line) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& getFile() const { return file_; }
    int getLine() const { return line_; }

private:
    std::string message_;
    std::string file_;
    int line_;
};

class DORV_EXPORT IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace dorv::print2
