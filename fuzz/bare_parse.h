#pragma once

// A second opinion on an XML text, from a parser without the plug-in's handlers.
//
//     bareParse(xml).count("Erfolg")

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace dorv::fuzz {

struct Outline {
    bool wellFormed = false;
    /// How many elements there are with each path of local names, such as "/Mirdak/DatenTeil".
    std::map<std::string, std::size_t> elements;

    /// Of the elements whose path ends like this.
    std::size_t count(std::string_view pathEnd) const;
};

/// A non-empty encoding overrides the one that the text declares.
Outline bareParse(std::string_view xml, std::string_view encoding = {});

/// From now on, a parser that opens a file or an address ends the process.
void forbidOutsideAccess();

}  // namespace dorv::fuzz
