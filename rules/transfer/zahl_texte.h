#pragma once

// Numbers as the texts that fields hold.
//
//     summiereWerte(betragsfeld, {"1,5", "", "2,25"});  // "3,75"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/meta/meta_feld.h"
#include "rules/values/rational_number.h"

namespace mirdakrules_25_0 {

char getDezimalTrenner(const IMetaFeld& feld);

RationalNumber leseZahl(const std::string& wert, char dezimalTrenner);

/// With a comma, rounded half away from zero. Throws std::runtime_error for the invalid number, whose text would be
/// read back as 0.
std::string schreibeZahl(const RationalNumber& zahl, int nachkommastellen);

/// The characters after the first point or, failing that, the first comma; nothing for a text with neither.
std::optional<std::size_t> zaehleNachkommastellen(const std::string& text);

/// Drops the zeros at the end that lie beyond that many decimals, and a separator left bare. It never rounds.
std::string kuerzeNachkommastellen(std::string text, int nachkommastellen);

/// In the field's notation, with up to four decimals. Values that are not given count as 0.
std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte);

}  // namespace mirdakrules_25_0
