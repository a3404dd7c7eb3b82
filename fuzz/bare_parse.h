#pragma once

// A second opinion on an XML text, from a parser without the plug-in's handlers.
//
//     bareParse(xml).count("Erfolg")
//     constexpr std::string_view NAMES[] = {"Zeitraum"};
//     bareParse(xml, {}, NAMES).named.front().text

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::fuzz {

/// One element, as far as the text tells it.
struct NamedElement {
    /// Of local names, such as "/Mirdak/DatenTeil".
    std::string path;
    /// All the character data within it, that of the elements inside it included, in ISO-8859-15.
    std::string text;
    /// By local name.
    std::map<std::string, std::string, std::less<>> attributes;
};

struct Outline {
    bool wellFormed = false;
    /// How many elements there are with each path of local names, such as "/Mirdak/DatenTeil".
    std::map<std::string, std::size_t> elements;
    /// Each element with one of the local names asked for, in the order of their start tags.
    std::vector<NamedElement> named;

    /// Of the elements whose path ends like this.
    std::size_t count(std::string_view pathEnd) const;
};

/// A non-empty encoding overrides the one that the text declares.
Outline bareParse(std::string_view xml, std::string_view encoding = {}, std::span<const std::string_view> names = {});

/// From now on, a parser that opens a file or an address ends the process.
void forbidOutsideAccess();

}  // namespace dorv::fuzz
