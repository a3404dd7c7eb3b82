/*
 * Checks numbers and money amounts as text and swaps the decimal separator between the caller's
 * and the internal form. `check` has `findeVerstoss` split the value with `lese` and run the tests
 * in a fixed order; the first fault found is a pointer to a constant record, which `melde` turns
 * into a message fitting the kind of format. Bounds go through the same parser and are compared
 * digit by digit. The order of the tests decides which message a value with several faults gets,
 * and the constructor tries the bounds so that later comparisons can rely on them.
 */
#include "rules/formats/format_zahl.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/formale_meldung.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// The most digits of a number whose format enforces no length of its own.
constexpr int MAX_STELLEN = 15;

/// A number as it is written. It is never converted, so no length can overflow it.
struct Zahltext {
    /// '+', '-' or NUL.
    char vorzeichen = '\0';
    // Both digit groups are views into the parsed text, which must outlive this record.
    std::string_view vorkomma;
    /// Empty exactly if there is no separator.
    std::string_view nachkomma;
    // True while every digit read so far is a 0, before and after the separator.
    bool istNull = true;
};

/// Reads a sign, digits, and the separator with more digits; only the first digits are required.
std::optional<Zahltext> lese(std::string_view text, char trenner) {
    Zahltext zahl;
    if (text.starts_with('-') || text.starts_with('+')) {
        zahl.vorzeichen = text.front();
        text.remove_prefix(1);
    }
    const auto nimmZiffern = [&](std::string_view& ziffern) {
        std::size_t anzahl = 0;
        // With a comma as separator, "-0,50" yields the sign '-', the groups "0" and "50", and
        // `istNull` turns false at the 5.
        for (; anzahl < text.size() && istZiffer(text[anzahl]); ++anzahl) {
            zahl.istNull &= text[anzahl] == '0';
        }
        ziffern = {text.data(), anzahl};
        text.remove_prefix(anzahl);
        return anzahl > 0;
    };
    if (!nimmZiffern(zahl.vorkomma)) {
        return std::nullopt;
    }
    if (text.starts_with(trenner)) {
        text.remove_prefix(1);
        // A separator without digits, as in "5,", makes the whole text unreadable.
        if (!nimmZiffern(zahl.nachkomma)) {
            return std::nullopt;
        }
    }
    // Anything left over is a fault. "1.000,50" read with a comma stops at the point, so grouped
    // thousands are refused.
    return text.empty() ? std::optional(zahl) : std::nullopt;
}

/// A bound of a parameter record, which may use either separator. The constructor has tried each one.
Zahltext leseGrenze(std::string_view text) {
    // A comma anywhere makes the comma the separator: "200000.00" and "200000,00" both work,
    // "200.000,00" does not.
    if (const auto grenze = lese(text, text.find(',') == std::string_view::npos ? '.' : ',')) {
        return *grenze;
    }
    throw std::runtime_error("Die Grenze '" + std::string(text) + "' eines Formats ist keine Zahl.");
}

// Compares without the signs; `istKleiner` deals with those.
bool hatKleinerenBetrag(const Zahltext& a, const Zahltext& b) {
    const auto rang = [](const Zahltext& zahl) {
        // Without leading zeros, more digits mean a larger number, and equally long groups sort
        // like numbers. For "000" the search finds nothing, and the minimum turns that into an
        // empty group where `substr` would throw.
        const std::string_view ganz =
            zahl.vorkomma.substr(std::min(zahl.vorkomma.find_first_not_of('0'), zahl.vorkomma.size()));
        // Trailing zeros must go, or "5" would rank below "50". If nothing else is there, npos + 1
        // wraps to 0 and the group is empty.
        const std::string_view bruch = zahl.nachkomma.substr(0, zahl.nachkomma.find_last_not_of('0') + 1);
        // "12,45" ranks below "12,5", since the whole parts are equal and "45" sorts before "5".
        return std::tuple(ganz.size(), ganz, bruch);
    };
    return rang(a) < rang(b);
}

bool istKleiner(const Zahltext& a, const Zahltext& b) {
    // A zero with a minus counts as plain zero, so "-0" is not below 0.
    const bool aNegativ = a.vorzeichen == '-' && !a.istNull;
    const bool bNegativ = b.vorzeichen == '-' && !b.istNull;
    if (aNegativ != bNegativ) {
        return aNegativ;
    }
    // For two negative numbers the order turns round: -5 is less than -3 because 3 is the smaller
    // amount.
    return aNegativ ? hatKleinerenBetrag(b, a) : hatKleinerenBetrag(a, b);
}

/// The number of a message in a format without and with sign.
struct NachVorzeichen {
    int ohne;
    // A single number in braces serves both cases, so {6} means 6 with and without sign.
    int mit = ohne;
};

/// A fault, with its message for each kind of number.
struct Verstoss {
    std::string_view key;
    NachVorzeichen zahl;
    NachVorzeichen betragOhneCent;
    NachVorzeichen betragMitCent;
};

/// Stands for the message that describes a plain number's decimals; see `getAufbauMeldung`.
constexpr NachVorzeichen AUFBAU{FehlerNummer::KEINE};

// clang-format off
//                                                                                    number    whole     with cents
constexpr Verstoss MIT_PLUS           {FehlerKey::ZAHL_MIT_PLUS,                        {7, 8},   {24, 25}, {36, 37}};
constexpr Verstoss UNGUELTIGE_ZEICHEN {FehlerKey::ZAHL_HAT_UNGUELTIGE_ZEICHEN,          AUFBAU,   {22, 23}, {34, 35}};
constexpr Verstoss ZU_VIELE_STELLEN   {FehlerKey::STELLIGKEIT_ZU_LANG,                  {6},      {6},      {6}};
constexpr Verstoss NULL_MIT_MINUS     {FehlerKey::ZAHL_NULL_ENTHAELT_VORZEICHEN,        {10},     {26},     {38}};
constexpr Verstoss MIT_MINUS          {FehlerKey::ZAHL_MIT_VORZEICHEN,                  {7},      {24},     {36}};
constexpr Verstoss MIT_TRENNER        {FehlerKey::ZAHL_HAT_DEZIMAL_TRENNER,             {9},      {22, 23}, {34}};
constexpr Verstoss OHNE_TRENNER       {FehlerKey::ZAHL_OHNE_DEZIMAL_TRENNER,            AUFBAU,   {22, 23}, {34, 35}};
constexpr Verstoss NACHKOMMASTELLEN   {FehlerKey::ZAHL_FALSCHE_ANZAHL_NACHKOMMASTELLEN, AUFBAU,   {22, 23}, {34, 35}};
constexpr Verstoss VORKOMMASTELLEN    {FehlerKey::ZAHL_ZUVIELE_VORKOMMASTELLEN,         {11, 12}, {27, 28}, {39, 40}};
// Has the same key and money messages as VORKOMMASTELLEN; only plain numbers are told apart.
constexpr Verstoss GANZZAHL_STELLEN   {FehlerKey::ZAHL_ZUVIELE_VORKOMMASTELLEN,         {13, 14}, {27, 28}, {39, 40}};
constexpr Verstoss IST_NULL           {FehlerKey::ZAHL_IST_NULL,                        {15, 16}, {15, 16}, {15, 16}};
constexpr Verstoss FUEHRENDE_NULLEN   {FehlerKey::ZAHL_HAT_FUEHRENDE_NULLEN,            {17},     {29},     {41}};
constexpr Verstoss ZU_KURZ            {FehlerKey::ZAHL_ZU_KURZ,                         {18},     {30},     {42}};
constexpr Verstoss ZU_LANG            {FehlerKey::ZAHL_ZU_LANG,                         {19},     {31},     {43}};
constexpr Verstoss ZU_KLEIN           {FehlerKey::ZAHL_ZU_KLEIN,                        {20},     {32},     {44}};
constexpr Verstoss ZU_GROSS           {FehlerKey::ZAHL_ZU_GROSS,                        {21},     {33},     {45}};
// clang-format on

bool istGanzzahl(const ZahlParameter& format) {
    // Decimals that are not given do not make a whole number: NICHT_GESETZT leaves their count
    // open, 0 forbids them.
    return format.nachkommastellen == 0 && format.maxNachkommastellen <= 0;
}

bool hatFesteNachkommastellen(const ZahlParameter& format) {
    return format.nachkommastellen > 0 && format.maxNachkommastellen == NICHT_GESETZT;
}

/// What follows the separator in the format's zero.
std::string getNullen(const ZahlParameter& format) {
    return std::string(hatFesteNachkommastellen(format) ? format.nachkommastellen : 0, '0');
}

// Each of these answers the first fault of its kind, or null.

const Verstoss* pruefeVorzeichen(const Zahltext& zahl, const ZahlParameter& format) {
    // A plus never gets here, because `findeVerstoss` has refused it.
    if (zahl.vorzeichen != '-') {
        return nullptr;
    }
    if (format.vorzeichen) {
        // If zero is forbidden, "-0" passes this test and is left to `pruefeZiffern`, which
        // objects to the zero and not to its sign.
        return zahl.istNull && format.nullErlaubt ? &NULL_MIT_MINUS : nullptr;
    }
    // In a format without sign, "-0" is reported as a zero only for a money amount that forbids
    // zero, otherwise as a minus.
    return zahl.istNull && !format.nullErlaubt && format.geldBetrag ? &IST_NULL : &MIT_MINUS;
}

const Verstoss* pruefeNachkommastellen(const Zahltext& zahl, const ZahlParameter& format) {
    const auto anzahl = std::ssize(zahl.nachkomma);
    if (anzahl == 0) {
        // No decimals are a fault only if the format demands at least one.
        return format.nachkommastellen > 0 ? &OHNE_TRENNER : nullptr;
    }
    if (istGanzzahl(format)) {
        return &MIT_TRENNER;
    }
    const int hoechstens = hatFesteNachkommastellen(format) ? format.nachkommastellen : format.maxNachkommastellen;
    // With 2 fixed decimals, "1,5" is a fault; with 1 to 3, "1,5" and "1,505" pass and "1,5055" is
    // one. If the record gives neither number, `hoechstens` is -1 and any count passes.
    return hoechstens > 0 && (anzahl < format.nachkommastellen || anzahl > hoechstens) ? &NACHKOMMASTELLEN : nullptr;
}

const Verstoss* pruefeZiffern(const Zahltext& zahl, const ZahlParameter& format) {
    // A format without digits before the separator still needs the 0 of "0,5".
    if (format.vorkommastellen >= 0 && std::ssize(zahl.vorkomma) > format.vorkommastellen && zahl.vorkomma != "0") {
        // Leading zeros count as digits here, so "007" is too long for two digits even where
        // leading zeros are allowed.
        return istGanzzahl(format) ? &GANZZAHL_STELLEN : &VORKOMMASTELLEN;
    }
    // Comes before the leading zeros, so that "00" is reported as a forbidden zero.
    if (zahl.istNull && !format.nullErlaubt) {
        return &IST_NULL;
    }
    // A single 0 is not a leading zero, which lets "0,5" through.
    return !format.fuehrendeNullen && zahl.vorkomma.size() > 1 && zahl.vorkomma.front() == '0' ? &FUEHRENDE_NULLEN
                                                                                               : nullptr;
}

const Verstoss* pruefeLaenge(std::string_view wert, const ZahlParameter& format) {
    // Counts the whole text, so "-12,50" has length 6. The signed size matters: compared as
    // unsigned, an unset minimum of -1 would become huge and every value too short.
    if (std::ssize(wert) < format.minLaenge) {
        return &ZU_KURZ;
    }
    return format.maxLaenge != NICHT_GESETZT && std::ssize(wert) > format.maxLaenge ? &ZU_LANG : nullptr;
}

const Verstoss* pruefeGrenzen(const Zahltext& zahl, const ZahlParameter& format) {
    // Bounds are inclusive. With the upper bound "200000.00", "200000" passes and "200000,01" is
    // too large.
    if (!format.minWert.empty() && istKleiner(zahl, leseGrenze(format.minWert))) {
        return &ZU_KLEIN;
    }
    return !format.maxWert.empty() && istKleiner(leseGrenze(format.maxWert), zahl) ? &ZU_GROSS : nullptr;
}

const Verstoss* findeVerstoss(std::string_view wert, char trenner, const ZahlParameter& format) {
    const std::optional<Zahltext> zahl = lese(wert, trenner);
    if (!zahl) {
        // This also answers an empty value, which has no digits.
        return &UNGUELTIGE_ZEICHEN;
    }
    if (zahl->vorzeichen == '+') {
        return &MIT_PLUS;
    }
    // Counts the digits on both sides, leading zeros included, but not the sign or separator. A
    // format with a maximum length relies on `pruefeLaenge` instead.
    if (format.maxLaenge == NICHT_GESETZT && zahl->vorkomma.size() + zahl->nachkomma.size() > MAX_STELLEN) {
        return &ZU_VIELE_STELLEN;
    }
    const Verstoss* verstoss = pruefeVorzeichen(*zahl, format);
    // Each test runs only if the ones before it found nothing, so the first fault is kept.
    verstoss = verstoss ? verstoss : pruefeNachkommastellen(*zahl, format);
    verstoss = verstoss ? verstoss : pruefeZiffern(*zahl, format);
    verstoss = verstoss ? verstoss : pruefeLaenge(wert, format);
    return verstoss ? verstoss : pruefeGrenzen(*zahl, format);
}

NachVorzeichen getAufbauMeldung(const ZahlParameter& format) {
    // The cases are whole numbers, a range of decimals, a fixed count, and an open count.
    if (format.nachkommastellen == 0 && format.maxNachkommastellen == NICHT_GESETZT) {
        return {1};
    }
    if (format.maxNachkommastellen > 0) {
        return {4};
    }
    return hatFesteNachkommastellen(format) ? NachVorzeichen{2, 3} : NachVorzeichen{5};
}

int getFehlerNummer(const Verstoss& verstoss, const ZahlParameter& format) {
    NachVorzeichen nummern = verstoss.zahl;
    // Money is settled first: AUFBAU stands only in the column for plain numbers, so it needs
    // resolving only there.
    if (format.geldBetrag) {
        nummern = format.nachkommastellen == 2 ? verstoss.betragMitCent : verstoss.betragOhneCent;
    } else if (nummern.ohne == AUFBAU.ohne) {
        nummern = getAufbauMeldung(format);
    }
    // A plain signed number with 2 fixed decimals that lacks its separator goes from AUFBAU to {2,
    // 3} and ends as message 3.
    return format.vorzeichen ? nummern.mit : nummern.ohne;
}

int melde(const Verstoss& verstoss, const ZahlParameter& format, const PruefKontext& kontext) {
    const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
    // All placeholders go along whatever the fault. A number that the format leaves unset is
    // passed as "-1", except for the maximum length, where the digit limit stands in.
    return meldeFormalenFehler(
        verstoss.key, getFehlerNummer(verstoss, format), kontext,
        {
            {"<decimalSeparator>", std::string(1, optionen.getDezimalTrenner())},
            {"<decimalSeparatorInvalid>", optionen.istDezimalTrennerKomma() ? "Punkte" : "Kommata"},
            {"<zeros>", getNullen(format)},
            {"<numberOfDecimalPlaces>", std::to_string(format.nachkommastellen)},
            {"<maxNumberOfDecimalPlaces>", std::to_string(format.maxNachkommastellen)},
            {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(format.vorkommastellen)},
            {"<minLength>", std::to_string(format.minLaenge)},
            {"<maxLength>", std::to_string(format.maxLaenge == NICHT_GESETZT ? MAX_STELLEN : format.maxLaenge)},
            // Bounds are shown as the record has them, with a point even where values use the comma.
            {"<minValue>", format.minWert},
            {"<maxValue>", format.maxWert},
        });
}

std::string getFeldtyp(const ZahlParameter& format) {
    if (!format.geldBetrag) {
        return "Zahl";
    }
    return format.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlParameter& parameter) : parameter_(parameter) {
    // A malformed bound is a fault of the table, which must show before any value is checked.
    for (const std::string_view grenze : {parameter.minWert, parameter.maxWert}) {
        if (!grenze.empty()) {
            // Called for its exception; the parsed bound is dropped and read again at each check.
            leseGrenze(grenze);
        }
    }
    const int nachkommastellen = std::max(parameter.nachkommastellen, 0);
    if (parameter.maxNachkommastellen > 0) {
        // With a maximum alone, the fewest decimals become 0, so messages do not show -1. Without
        // a maximum, NICHT_GESETZT has to stay, because 0 would forbid decimals.
        parameter_.nachkommastellen = nachkommastellen;
    }
    // Takes the record and not `parameter_`: a money amount that gives only a maximum of decimals
    // has just been set to 0 there and would be reported as one without cents.
    setzeWert(KEY_Feldtyp, getFeldtyp(parameter));
    setzeWert(KEY_MinLaenge, parameter.minLaengeMeta);
    setzeWert(KEY_MaxLaenge, parameter.maxLaengeMeta);
    // If unset, the key is left out and `getWert` answers the empty value, unlike the lengths
    // above, which are reported as -1.
    if (parameter.vorkommastellen != NICHT_GESETZT) {
        setzeWert(KEY_Vorkommastellen, parameter.vorkommastellen);
    }
    setzeWert(KEY_Nachkommastellen, nachkommastellen);
    // A fixed count is reported as both bounds: 2 decimals give 2 and 2.
    setzeWert(KEY_MaxNachkommastellen,
              parameter.maxNachkommastellen == NICHT_GESETZT ? nachkommastellen : parameter.maxNachkommastellen);
    setzeWert(KEY_NullErlaubt, parameter.nullErlaubt);
    setzeWert(KEY_FuehrendeNullen, parameter.fuehrendeNullen);
    setzeWert(KEY_Vorzeichen, parameter.vorzeichen);
}

int FormatDefinitionZahl::check(const PruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    // The value is still in the caller's form, so it is read with the caller's separator;
    // conversion comes later.
    const char trenner = kontext.getDarstellungsOptionen()->getDezimalTrenner();
    const Verstoss* verstoss = findeVerstoss(kontext.getWert(), trenner, parameter_);
    return verstoss ? melde(*verstoss, parameter_, kontext) : FORMAL_GUELTIG;
}

std::string FormatDefinitionZahl::beschreibung(const IMetaDataValidierung* meta,
                                               const DarstellungsInformation* info) const {
    if (!hatFesteNachkommastellen(parameter_)) {
        // Returns before `meta` and `info` are used; from here on neither may be null.
        return "0";
    }
    const DarstellungsOptionen optionen(meta->getDezimalTrenner(), *info, meta->getJahrFuerDatumsergaenzung());
    // The braces make a string of two characters; with parentheses, '0' would be taken as a repeat
    // count. Two fixed decimals and a comma give "0,00".
    return std::string{'0', optionen.getDezimalTrenner()} + getNullen(parameter_);
}

bool FormatDefinitionZahl::brauchtKonvertierung(const DarstellungsOptionen& optionen) const {
    return optionen.getDezimalTrenner() != optionen.getDezimalTrennerVorgabe();
}

std::string FormatDefinitionZahl::wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                                         const IDefdatenSteuernummer* /*defdaten*/) const {
    const char intern = optionen.getDezimalTrennerVorgabe();
    const char anzeige = optionen.getDezimalTrenner();
    // A checked number has at most one separator and no other punctuation, so replacing every
    // occurrence is enough. With a comma outside and a point inside, "12,50" becomes "12.50" and
    // back.
    return richtung == ZUR_ANZEIGE ? replaceChar(std::string(wert), intern, anzeige)
                                   : replaceChar(std::string(wert), anzeige, intern);
}

}  // namespace mirdakrules_25_0
