#pragma once

// The small path language of queries and transformations. Names are local names; prefixes play no part.
//
//     /A/B[2]/@id    the attribute id of the second B in the root A
//     /A//C          every C at any depth below A

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::util::xml {

struct PathStep {
    /// A gap stands for any number of levels, none included.
    enum class Kind { ELEMENT, ATTRIBUTE, GAP };

    static constexpr std::int32_t ANY_POSITION = -1;

    std::string name;
    /// Counts from 1 among the siblings of the same name.
    std::int32_t position = ANY_POSITION;
    Kind kind = Kind::ELEMENT;
};

using Path = std::vector<PathStep>;

/// The steps of `text` behind those of `parent`, with or without a leading "/". Throws as `toInt` does for a position.
Path parsePath(std::string_view text, Path parent = {});
/// For diagnostics.
std::string toPathText(const Path& path);

/// From worst to best.
enum class PathMatch { NONE, INSIDE, FULL };

PathMatch matchPath(const Path& pattern, const Path& location);

}  // namespace dorv::util::xml
