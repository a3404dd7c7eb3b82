#pragma once

// An input is plain XML, which talv-host takes as it is. It names its options in a processing instruction:
//
//     <?host --first-page?>

#include <string_view>
#include <utility>

#include "host/plugin2/standin/request.h"

namespace dorv::fuzz {

inline constexpr std::string_view OTHER_DIALECT = "--other-dialect";
inline constexpr std::string_view PRINT = "--print";

/// Each turns a default into its opposite.
inline constexpr std::pair<std::string_view, bool standin::Flags::*> OPTIONS[] = {
    {"--authenticated", &standin::Flags::authentifiziert},
    {"--test-case", &standin::Flags::testfall},
    {"--first-page", &standin::Flags::ersteSeiteDruck},
    {"--hints", &standin::Flags::hinweise},
    {"--no-errors", &standin::Flags::fehler},
    {"--preview", &standin::Flags::vorschau},
};

inline bool contains(std::string_view xml, std::string_view part) {
    return xml.find(part) != std::string_view::npos;
}

inline bool hasForms(std::string_view xml) {
    return contains(xml, "<Vordruck");
}

inline standin::Flags flagsOf(std::string_view xml) {
    standin::Flags flags;
    for (const auto& [option, flag] : OPTIONS) {
        flags.*flag ^= contains(xml, option);
    }
    return flags;
}

/// The dialect that the text seems to be in, or with "--other-dialect" the other one.
inline bool isReadAsForms(std::string_view xml) {
    return hasForms(xml) != contains(xml, OTHER_DIALECT);
}

/// Only with "--print", since loading the template takes several times as long as all the rest.
inline bool isPrinted(std::string_view xml) {
    return contains(xml, PRINT);
}

}  // namespace dorv::fuzz
