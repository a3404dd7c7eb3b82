/*
 * Turns path text into steps and compares a pattern of steps with a location. The comparison goes
 * step by step until a gap turns up on either side; only then does a table over the remaining
 * steps take over, so paths without gaps need no allocation.
 */
#include "util/xml/path.h"

#include <algorithm>
#include <span>

#include "util/convert.h"
#include "util/strings.h"

namespace dorv::util::xml {
namespace {

using Kind = PathStep::Kind;
using Steps = std::span<const PathStep>;

// An empty piece is what a double slash leaves between its neighbours, hence the gap. In "B[2]"
// the brackets are at 1 and 3, which gives the name "B" and position 2. A "[" that is never closed
// stays in the name.
PathStep parseStep(const std::string& text) {
    if (text.empty()) {
        return {.kind = Kind::GAP};
    }
    if (text.starts_with('@')) {
        return {.name = text.substr(1), .kind = Kind::ATTRIBUTE};
    }
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    if (close == std::string::npos) {
        return {.name = text};
    }
    return {.name = text.substr(0, open), .position = toInt(text.substr(open + 1, close - open - 1))};
}

bool eitherIsGap(const PathStep& a, const PathStep& b) {
    return a.kind == Kind::GAP || b.kind == Kind::GAP;
}

bool agree(const PathStep& a, const PathStep& b) {
    return a.kind == b.kind && a.name == b.name &&
           (a.position == b.position || a.position == PathStep::ANY_POSITION || b.position == PathStep::ANY_POSITION);
}

/// Works from the ends towards the front, so that many gaps cost no more than one.
PathMatch matchWithGaps(Steps pattern, Steps location) {
    // rest[j] is how the pattern behind the current step matches the location from j on.
    std::vector<PathMatch> rest(location.size() + 1, PathMatch::INSIDE);
    rest.back() = PathMatch::FULL;
    for (auto step = pattern.rbegin(); step != pattern.rend(); ++step) {
        std::vector<PathMatch> current(rest.size(), PathMatch::NONE);
        for (std::size_t j = location.size(); j-- > 0;) {
            if (eitherIsGap(*step, location[j])) {
                // The gap swallows this level and goes on, swallows it and ends, or stands for
                // none; `max` relies on the order of PathMatch. For a gap and C against B, C the
                // last level is FULL through `rest[j]`, and B inherits that through `current[j +
                // 1]`.
                current[j] = std::max({current[j + 1], rest[j + 1], rest[j]});
            } else if (agree(*step, location[j])) {
                current[j] = rest[j + 1];
            }
        }
        rest.swap(current);
    }
    return rest.front();
}

}  // namespace

Path parsePath(std::string_view text, Path parent) {
    if (text.starts_with('/')) {
        text.remove_prefix(1);
    }
    std::vector<std::string> pieces = split(text, "/");
    // A trailing "/" adds no step, and "/" alone gives the parent's path unchanged.
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    for (const std::string& piece : pieces) {
        parent.push_back(parseStep(piece));
    }
    return parent;
}

std::string toPathText(const Path& path) {
    std::string text;
    for (const PathStep& step : path) {
        text += step.kind == Kind::GAP ? "//" : step.kind == Kind::ATTRIBUTE ? "/@" : "/";
        text += step.name;
        if (step.position != PathStep::ANY_POSITION) {
            text += '[' + toString(step.position) + ']';
        }
    }
    return text;
}

PathMatch matchPath(const Path& pattern, const Path& location) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The location ends above what the pattern asks for.
        if (i == location.size()) {
            return PathMatch::NONE;
        }
        if (eitherIsGap(pattern[i], location[i])) {
            return matchWithGaps(Steps(pattern).subspan(i), Steps(location).subspan(i));
        }
        if (!agree(pattern[i], location[i])) {
            return PathMatch::NONE;
        }
    }
    return pattern.size() == location.size() ? PathMatch::FULL : PathMatch::INSIDE;
}

}  // namespace dorv::util::xml
