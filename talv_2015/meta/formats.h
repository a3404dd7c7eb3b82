#pragma once

// The format table: 146 numbered entries over 31 parameter sets.

#include <span>

#include "rules/formats/format_parameter.h"

namespace dorv_77_2015 {

/// The number of the first entry of each parameter set. The entries up to the next one listed have the same set.
enum class Format {
    STEUERNUMMER = 0,
    BETRAG_MIT_VORZEICHEN = 1,
    IDENTIFIKATIONSNUMMER = 79,
    JA_NEIN = 80,
    JA_1 = 81,
    ORDNUNGSNUMMER_ART = 82,
    FINANZAMTSNUMMER = 83,
    ABSENDER_PLZ = 84,
    VORGANG = 85,
    JA_X = 86,
    BETRAG_MIT_VORZEICHEN_OHNE_NULL = 87,
    ERSTELLDATUM = 89,
    BETRAG = 90,
    BETRIEB_PLZ = 126,
    ERSTELLZEIT = 127,
    UNTERFALLART = 128,
    TEXT_45 = 129,
    TAG_UND_MONAT = 130,
    ZEITRAUM = 131,
    TEXT_25 = 132,
    RECHTSFORM = 133,
    TEXT_30 = 134,
    TEXT_55 = 135,
    BETRAG_BIS_200000 = 136,
    BETRAG_OHNE_NULL = 138,
    BETRIEBSINHABER = 140,
    TEXT_60 = 141,
    TEXT_999 = 142,
    TEXT_29 = 143,
    DATUM = 144,
    EINKUNFTSART = 145,
};

/// By format number.
std::span<const mirdakrules_25_0::FormatEintrag> getFormatTabelle();

}  // namespace dorv_77_2015
