#pragma once

// The records from which a data type describes its formats. All of them are constant data:
//
//     constexpr ZahlParameter BETRAG{.vorzeichen = true, .vorkommastellen = 12, .nachkommastellen = 2};
//     constexpr JaParameter ANGEKREUZT{.wertWahr = "X"};
//     constexpr FormatEintrag FORMATE[] = {&BETRAG, &ANGEKREUZT};
//
// A format is identified by the address of its record, and its definition keeps views of the record's texts.

#include <span>
#include <string_view>
#include <variant>

namespace mirdakrules_25_0 {

/// Marks a number of a parameter record as not given.
inline constexpr int NICHT_GESETZT = -1;

/// A number or a money amount. The lengths ending in "Meta" are reported but not enforced.
struct ZahlParameter {
    bool vorzeichen = false;
    bool nullErlaubt = false;
    bool fuehrendeNullen = false;
    int vorkommastellen = NICHT_GESETZT;
    /// The exact number of decimals, or the fewest when `maxNachkommastellen` is set.
    int nachkommastellen = NICHT_GESETZT;
    int maxNachkommastellen = NICHT_GESETZT;
    int minLaenge = NICHT_GESETZT;
    int minLaengeMeta = NICHT_GESETZT;
    int maxLaenge = NICHT_GESETZT;
    int maxLaengeMeta = NICHT_GESETZT;
    bool geldBetrag = false;
    /// Bounds such as "200000.00"; empty for none.
    std::string_view minWert;
    std::string_view maxWert;
};

/// Free text. The lengths ending in "Meta" are reported but not enforced.
struct StringParameter {
    int minLaenge = NICHT_GESETZT;
    int maxLaenge = NICHT_GESETZT;
    int minLaengeMeta = NICHT_GESETZT;
    int maxLaengeMeta = NICHT_GESETZT;
    /// A pattern that the whole value must match; empty for none.
    std::string_view muster;
    /// The message for a value that does not match; it may hold "$Feld$" and "$Feld.Wert$".
    std::string_view fehlertext;
    bool zeilenumbruch = false;
};

/// A closed list of values.
struct EnumerationParameter {
    std::string_view fehlertext;
    std::span<const std::string_view> werte;
    /// The display text of each value, position by position; may be empty.
    std::span<const std::string_view> oberflaechenwerte;
};

/// A list of proposals that any other text may replace.
struct OffeneEnumerationParameter {
    int maxLaenge = NICHT_GESETZT;
    std::span<const std::string_view> werte;
};

/// Which parts of a date may be unknown, that is, written "00" or "0000".
enum class TeilBekanntArt {
    Bekannt,        ///< none
    TagOptional,    ///< the day
    MonatOptional,  ///< the day, or day and month
    JahrOptional,   ///< the day, day and month, or all three
};

struct DatumParameter {
    /// For example "dd.MM.yyyy".
    std::string_view datumsformat;
    /// Refuses years before 1900.
    bool mitJahrespruefung = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::Bekannt;
};

struct DatumBereichParameter {
    /// The format of each of the two dates.
    std::string_view datumsformat;
    /// Without it, neither the years nor the order of the two dates are checked.
    bool mitJahrespruefung = false;
    std::string_view bereichTrenner;
};

struct JaParameter {
    std::string_view wertWahr;
};

struct JaNeinParameter {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

/// A predefined field type. Its lengths are enforced for e-mail addresses only.
struct VordefiniertParameter {
    int minLaenge = NICHT_GESETZT;
    int maxLaenge = NICHT_GESETZT;
    /// For example "Steuernummer".
    std::string_view feldtyp;
};

/// An entry of a format table, and the way in which a field record names its format.
using FormatEintrag =
    std::variant<const ZahlParameter*, const StringParameter*, const DatumParameter*, const DatumBereichParameter*,
                 const JaParameter*, const JaNeinParameter*, const VordefiniertParameter*, const EnumerationParameter*,
                 const OffeneEnumerationParameter*>;

}  // namespace mirdakrules_25_0
