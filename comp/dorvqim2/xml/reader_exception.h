#pragma once

// Ends the reading of a declaration with a result code for the host.

#include <exception>
#include <string>
#include <utility>

namespace dorv::qim2 {

class ReaderException : public std::exception {
public:
    ReaderException(int code, std::string message) : code_(code), message_(std::move(message)) {}

    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int code_;
    std::string message_;
};

}  // namespace dorv::qim2
