#pragma once

// Partially known dates, in which an unknown day or month is written "00" and an unknown year "0000".
//
//     DatumMitFormat datum("00.02.2016", "dd.MM.yyyy");
//     TeilbekanntesDatum::ergaenzeFehlendeTeile(datum, BEREICH_ENDE);  // "29.02.2016"

#include <string>
#include <string_view>
#include <vector>

#include "rules/formats/datum_texte.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

class TeilbekanntesDatum {
public:
    /// Which of the pieces between the format's separators holds the part; std::runtime_error if none does.
    static int getFeldIndex(std::string_view format, char trenner, const DatumPart& teil);

    /// Empty if the format lacks the part or the text ends before it.
    static std::string getTeil(const DatumMitFormat& datum, const DatumPart& teil);
    static bool istUnbekannt(const DatumMitFormat& datum, const DatumPart& teil);
    static bool istJahrUnbekannt(const DatumMitFormat& datum) { return istUnbekannt(datum, JAHR_TEIL); }

    /// Both answer whether the text changed. A text that ends before the part stays as it is.
    static bool setzeTeil(DatumMitFormat& datum, const DatumPart& teil, const std::string& text);
    static bool ersetzeWennUnbekannt(DatumMitFormat& datum, const DatumPart& teil, const std::string& text);

    /// Fills the unknown parts so that the calendar accepts the date, and appends them to `ersetzt`.
    static void ersetzeUnbekannteTeile(DatumMitFormat& datum, std::vector<DatumPart>& ersetzt);
    /// Marks these parts as unknown again.
    static void setzeUnbekannteTeile(DatumMitFormat& datum, const std::vector<DatumPart>& ersetzt);

    /// Makes an unknown month and day the first or the last possible one. The year must be known.
    static void ergaenzeFehlendeTeile(DatumMitFormat& datum, const Bereichsgrenze& grenze);

    /// The number of the message for an unknown part that `art` does not admit, or 0.
    static int pruefe(const DatumMitFormat& datum, TeilBekanntArt art);
};

}  // namespace mirdakrules_25_0
