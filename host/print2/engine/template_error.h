#pragma once

// A fault in a template. It never leaves the engine, which answers with its code.

#include <stdexcept>
#include <string>

#include "host/print2/print_engine.h"

namespace dorv::print2 {

class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const std::string& message, int code = INVALID_TEMPLATE)
        : std::runtime_error(message), code_(code) {}

    int getCode() const { return code_; }

private:
    int code_;
};

}  // namespace dorv::print2
