#pragma once

// The declarations in examples/, and small changes to them.

#include <stdexcept>
#include <string>

#include "host/plugin2/standin/read_file.h"

namespace dorv::test {

inline std::string examplePath(const std::string& name) {
    return TALV_SOURCE_DIR "/examples/" + name + ".xml";
}

inline std::string example(const std::string& name) {
    return standin::readFile(examplePath(name));
}

/// Replaces the first occurrence, which must exist.
inline std::string edited(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::invalid_argument("not in the text: " + from);
    }
    return text.replace(at, from.size(), to);
}

}  // namespace dorv::test
