// A value through every format and verifier. An input is one byte that chooses the presentation, and the value.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/require.h"
#include "rules/api/daten_impl.h"
#include "rules/fieldtypes/feldtyp_vordefiniert.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/validator_feld_data.h"
#include "talv_2015/meta/meta.h"
#include "tests/support/recording_sink.h"
#include "tests/support/tax_offices.h"

namespace dorv::fuzz {
namespace {

using namespace mirdakrules_25_0;
using Info = DarstellungsInformation;
using mirdakrules_25_0::test::RecordingSink;
using mirdakrules_25_0::test::TaxOffices;

// What the engine offers beyond the formats of this data type.

constexpr std::string_view CODES[] = {"1", "02", "X"};
// In the order of CODES: "02" stands beside "zwei".
constexpr std::string_view LABELS[] = {"eins", "zwei", "Kreuz"};

// Members that are not named keep their defaults, so the first entry is a number without any
// settings.
constexpr ZahlParameter NUMBERS[] = {
    {},
    {.fuehrendeNullen = true, .vorkommastellen = 5, .minLaenge = 2, .maxLaenge = 4},
    {.vorzeichen = true, .nullErlaubt = true, .vorkommastellen = 3, .nachkommastellen = 0, .maxNachkommastellen = 4},
    {.vorzeichen = true, .nachkommastellen = 2, .geldBetrag = true, .minWert = "-10.50", .maxWert = "200000.00"},
};
constexpr StringParameter TEXTS[] = {
    {.minLaenge = 2, .maxLaenge = 9, .zeilenumbruch = true},
    {.muster = "([A-Z]+ ?)[0-9]{1,3}", .fehlertext = "$Feld$ $Feld.Wert$"},
};
constexpr EnumerationParameter ENUMERATIONS[] = {{"$Feld.Wert$", CODES, LABELS}};
constexpr OffeneEnumerationParameter OPEN_ENUMERATIONS[] = {{5, CODES}};
constexpr DatumParameter DATES[] = {
    {"dd.MM.yyyy", true},
    {"dd.MM.yyyy", false, TeilBekanntArt::TagOptional},
    {"dd.MM.yyyy", true, TeilBekanntArt::JahrOptional},
    {"MM.yyyy", false, TeilBekanntArt::MonatOptional},
    {"yyyyMMdd"},
    {"yyyy"},
    {"dd.MM"},
};
constexpr DatumBereichParameter DATE_RANGES[] = {{"dd.MM.yyyy", true, "-"}, {"dd.MM", false, "-"}, {"yyyy", true, "/"}};
constexpr JaParameter TICKS[] = {{"X"}};
constexpr JaNeinParameter CHOICES[] = {{"1", "2"}};
// Used twice: as formats through `furtherFormats`, and by type alone for `runVerifier`.
constexpr VordefiniertParameter PREDEFINED[] = {
    {.feldtyp = TYP_BIC},
    {.feldtyp = TYP_IBAN},
    {.feldtyp = TYP_IDNR},
    {.minLaenge = 6, .maxLaenge = 254, .feldtyp = TYP_EMAIL},
    {.feldtyp = TYP_VERFAHRENSKENNUNG},
    {.feldtyp = TYP_REGISTRIERUNGSNUMMER},
    {.feldtyp = TYP_DATUM_MMJJ},
    {.feldtyp = TYP_DATUM_TTMMJJ},
    {.feldtyp = TYP_LAENDERKUERZEL},
    {.feldtyp = TYP_BUNDESFINANZAMTSNUMMER},
    {.feldtyp = TYP_USTIDNR},
    {.feldtyp = TYP_DEUTSCHE_USTIDNR},
    {.feldtyp = TYP_STEUERNUMMER},
    {.feldtyp = TYP_BUNDESSTEUERNUMMER},
};

// Keeps the address of each record, so the tables must outlive the result; the constexpr arrays
// above do. Entries follow the order of the arguments.
template <class... Tables>
std::vector<FormatEintrag> entriesOf(const Tables&... tables) {
    std::vector<FormatEintrag> entries;
    (std::ranges::for_each(tables, [&](const auto& record) { entries.emplace_back(&record); }), ...);
    return entries;
}

const ValidatorFeldData& furtherFormats() {
    // Built on the first call and kept. `table` is declared first and is therefore destroyed after
    // `formats`.
    static const std::vector<FormatEintrag> table =
        entriesOf(NUMBERS, TEXTS, ENUMERATIONS, OPEN_ENUMERATIONS, DATES, DATE_RANGES, TICKS, CHOICES, PREDEFINED);
    static const ValidatorFeldData formats(table, std::vector<FeldBeschreibung>());
    return formats;
}

/// To convert a tax number that does not is a fault of the caller, and throws.
bool namesState(std::string_view value) {
    return value.find('@') != std::string_view::npos;
}

/// 0 is the internal form.
DarstellungsOptionen presentation(std::uint8_t choice, std::string_view value) {
    // Reads `choice` bit by bit: bit 0 switches the separators and words, bits 1 and 2 choose the
    // date order, bits 3 and 4 the date separator, bit 5 optional zeros. The top two bits change
    // nothing. For 43, which is 32 + 8 + 2 + 1, bit 0 is set, 43 / 2 % 4 = 1 gives "TMJ", 43 / 8 %
    // 4 = 1 gives "/", and zeros are optional.
    Info info;
    if ((choice & 1) != 0) {
        info.setWert(Info::DEZIMAL_TRENNER, ".");
        info.setWert(Info::WERT_WAHR, "ja");
        info.setWert(Info::WERT_FALSCH, "nein");
        info.setWert(Info::KONVERTIERE_ENUMERATIONEN, "j");
        // Asked for only when the value holds an '@', since the conversion would throw otherwise.
        info.setWert(Info::KONVERTIERE_STEUERNUMMER, namesState(value) ? "j" : "n");
    }
    // An empty order leaves all date settings at their defaults, whatever the higher bits say.
    if (const char* order = std::array{"", "TMJ", "JMT", "MTJ"}[choice / 2 % 4]; *order != '\0') {
        const std::string_view separator = std::array{".", "/", "-", ""}[choice / 8 % 4];
        info.setWert(Info::DATUM_REIHENFOLGE, order);
        info.setWert(Info::DATUM_TRENNER, separator);
        info.setWert(Info::DATUM_BEREICH_TRENNER, "~");
        // Without a separator the zeros are needed: 1112015 could be 1.11.2015 or 11.1.2015.
        info.setWert(Info::DATUM_NULLEN_OPTIONAL, (choice & 32) != 0 && !separator.empty() ? "j" : "n");
    }
    return {',', info, 2015};
}

class Trial {
public:
    // Members are initialised in the order of their declaration. `shown_` comes before `value_`,
    // so `presentation` reads the text before it is moved away.
    Trial(std::uint8_t choice, std::string value) : shown_(presentation(choice, value)), value_(std::move(value)) {}

    // Takes an accepted value to its internal form, from there to the shown form, and back. A
    // value that the format refuses ends the trial, as nothing is promised for it.
    void runFormat(const IFormatDefinition& format) {
        if (!accepts(format, value_, shown_)) {
            return;
        }
        const std::string stored = format.konvertiere(value_, &shown_, NACH_INTERN, &offices_);
        require(accepts(format, stored, internal_), "a valid value has a valid internal form", stored);
        const std::string shown = format.konvertiere(stored, &shown_, ZUR_ANZEIGE, &offices_);
        // Compares the internal forms and not the text that was entered, since different spellings
        // may share one internal form.
        require(format.konvertiere(shown, &shown_, NACH_INTERN, &offices_) == stored,
                "a value is shown in a form that means the same", shown);
    }

    /// Also with what a format's own checks would keep away from it.
    void runVerifier(std::string_view type) const {
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getInstance().getFeldtyp(type);
        // The answers are dropped. What counts here is that no call crashes or throws, even for a
        // value that no format accepted.
        verifier.verify(value_, &offices_);
        verifier.convertToOberflaeche(value_, &offices_);
        if (namesState(value_)) {
            verifier.convertFromOberflaeche(value_, &offices_);
        }
    }

private:
    bool accepts(const IFormatDefinition& format, const std::string& value, const DarstellungsOptionen& options) {
        // A new sink for each check, so that the count below starts at zero.
        RecordingSink sink;
        const PruefKontext context(value, &field_, &sink, false, &options, &offices_, nullptr, &data_, false);
        const int verdict = format.check(context, dorv_77_2015::getMetaInstanz()->getMetaDataValidierung());
        require(sink.findings.size() == (verdict == FORMAL_GUELTIG ? 0 : 1), "a fault is reported, and only once");
        // A verdict that is neither of the two constants counts as accepted, though it must have
        // brought one finding.
        return verdict != FORMAL_UNGUELTIG;
    }

    // Choice 0 sets nothing, so this is the presentation in which stored values are checked.
    DarstellungsOptionen internal_ = presentation(0, "");
    DarstellungsOptionen shown_;
    std::string value_;
    IdentifierImpl field_{"F", 1, 1, -2};
    DatenImpl data_;
    TaxOffices offices_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Without a first byte there is nothing to choose the presentation by. An input of one byte is
    // a trial of the empty value.
    if (size == 0) {
        return 0;
    }
    Trial trial(bytes[0], {bytes + 1, bytes + size});
    // One trial serves all formats, since no run changes its value or options.
    for (const ValidatorFeldData* formats : {dorv_77_2015::getFeldData(), &furtherFormats()}) {
        for (const auto& [record, format] : formats->getFeldFormate()) {
            trial.runFormat(*format);
        }
    }
    for (const VordefiniertParameter& type : PREDEFINED) {
        trial.runVerifier(type.feldtyp);
    }
    return 0;
}

}  // namespace dorv::fuzz
