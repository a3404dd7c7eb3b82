#pragma once

// Which dialect a declaration looks like. The plug-in is told the dialect and never guesses it; this is only the
// host's advice to a person whose declaration was read in the other one.
//
//     if (dialectOf(xml) == Dialect::FORM && !options.formDialect) { suggest("--dialect form"); }

#include <string_view>

namespace dorv::cli {

enum class Dialect { UNKNOWN, FLAT, FORM };

/// Decided by the first "Vordruck" (the form dialect) or "Feld" or "Usb" (the flat one) within the declaration's root
/// element, so it reads no further than that. UNKNOWN when the text has none, or cannot be parsed before one.
Dialect dialectOf(std::string_view xml);

}  // namespace dorv::cli
