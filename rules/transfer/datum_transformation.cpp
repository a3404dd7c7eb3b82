// The transformations of dates and date ranges.

#include <exception>

#include "rules/transfer/feldtyp_transformationen.h"
#include "rules/values/datumsformat.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

// hatTeil looks for the first letter only, so the parts must begin with different letters.
// Datum::lies takes as many characters as the constant has, which needs formats that write a part
// in its full width.
constexpr std::string_view TAG = "TT";
constexpr std::string_view MONAT = "MM";
constexpr std::string_view JAHR = "JJJJ";
constexpr std::string_view JAHR_UNBEKANNT = "0000";

/// Fields report "dd.MM.yyyy"; here it reads "TT.MM.JJJJ".
std::string getFormat(const IMetaFeld& feld) {
    // any_cast throws if the format is not stored as a std::string.
    return replaceChar(replaceChar(boost::any_cast<std::string>(feld.getWert(KEY_Format)), 'd', 'T'), 'y', 'J');
}

bool hatTeil(std::string_view format, std::string_view teil) {
    return format.find(teil.front()) != std::string_view::npos;
}

/// A date text with its format.
struct Datum {
    std::string_view wert;
    std::string_view format;

    std::string_view lies(std::string_view teil) const {
        if (!hatTeil(format, teil)) {
            // No runtime error, so that nobody takes it for a fault of the value.
            throw std::exception();
        }
        // A part sits in the value where it sits in the format: for "31.12.2024" and "TT.MM.JJJJ"
        // the month starts at position 3 and reads "12". A value that ends before that position
        // makes substr throw.
        return wert.substr(format.find(teil.front()), teil.size());
    }
};

// Fills the target format and reads only the parts that the target has, so a source may lack the
// others. With FOLGE_JAHR, "15.03.2024" becomes "15.03.2025" and "29.02.2024" becomes
// "28.02.2025".
std::string konvertiereDatum(const Datum& datum, const TypisierterWert& anweisung, std::string_view zielFormat) {
    std::string ergebnis(zielFormat);
    for (const std::string_view teil : {TAG, MONAT}) {
        if (hatTeil(zielFormat, teil)) {
            ergebnis = replaceAll(ergebnis, teil, datum.lies(teil));
        }
    }
    if (!hatTeil(zielFormat, JAHR)) {
        return ergebnis;
    }
    // An unknown year has no following year and is copied as it stands.
    if (anweisung.getTyp() != FOLGE_JAHR || datum.lies(JAHR) == JAHR_UNBEKANNT) {
        return replaceAll(ergebnis, JAHR, datum.lies(JAHR));
    }
    const long jahr = toLong(datum.lies(JAHR));
    // The year after a leap year has no 29 February. The format is asked for a month first,
    // because lies throws without one.
    if (istSchaltjahr(jahr) && hatTeil(datum.format, MONAT) && datum.lies(MONAT) == "02") {
        // The year is not in the text yet, so a 29 can only be the day.
        ergebnis = replaceAll(ergebnis, "29", "28");
    }
    return replaceAll(ergebnis, JAHR, std::to_string(jahr + 1));
}

/// The format of a range, cut in the middle.
struct BereichsFormat {
    // The 21 characters of "TT.MM.JJJJ-TT.MM.JJJJ" split into 10, 1 and 10; an even length leaves
    // mitte empty. Keep the members declared in this order, since the later initializers read the
    // earlier members.
    explicit BereichsFormat(const std::string& format)
        : von(format.substr(0, format.size() / 2)),
          mitte(format.substr(von.size(), format.size() % 2)),
          bis(format.substr(von.size() + mitte.size())) {}

    std::string von;
    std::string mitte;
    std::string bis;
};

}  // namespace

std::string WertTransformationDatum::transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                                   const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (getText(ziel, KEY_Feldtyp) != "Datum") {
        return wert;
    }
    // Datum holds only views. The temporary source format lives until the end of this statement,
    // and the result is a string of its own.
    return konvertiereDatum({wert, getFormat(quelle)}, anweisung, getFormat(ziel));
}

std::string WertTransformationDatumBereich::transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                                          const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (getText(ziel, KEY_Feldtyp) != "DatumBereich") {
        return wert;
    }
    const BereichsFormat quellFormat(getFormat(quelle));
    const BereichsFormat zielFormat(getFormat(ziel));
    const std::string_view bereich = wert;
    const Datum von{bereich.substr(0, quellFormat.von.size()), quellFormat.von};
    // With a source format of 21 characters the second date begins at position 11; a shorter value
    // makes substr throw.
    const Datum bis{bereich.substr(quellFormat.von.size() + quellFormat.mitte.size()), quellFormat.bis};
    // The ends are converted one by one, so FOLGE_JAHR moves both of them.
    return konvertiereDatum(von, anweisung, zielFormat.von) + zielFormat.mitte +
           konvertiereDatum(bis, anweisung, zielFormat.bis);
}

}  // namespace mirdakrules_25_0
