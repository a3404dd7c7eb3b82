#pragma once

// The records in which a data type describes itself. The format registry and the meta model are built from them.
// Whatever a string_view refers to must outlive the model; in practice it is a literal.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/formats/format_parameter.h"

namespace boost::gregorian {
class date;
}

namespace mirdakrules_25_0 {

/// In `maxUSB` and `maxAnzahlUSB`: there are no sub-areas.
inline constexpr int KEIN_MAX_USB = -1;
/// Completes the dates of a data type that has no year.
inline constexpr int ERSATZJAHR = 2000;

struct DatenartBeschreibung {
    std::string_view datenart;
    std::string_view langName;
    /// The assessment year, or 0.
    int vz = 0;
    int vzFuerDatumsErgaenzung = 0;
    /// Takes the place of the year in a data type that is not `vzBasiert`.
    std::string_view appVersion;
    std::string_view anwendung;
    std::string_view version;
    std::string_view branchUrsprung;
    std::string_view mrVersion;
    bool vzZahl = false;
    bool vzBasiert = false;
    char dezimaltrenner = ',';
    int maxAnzahlUSB = KEIN_MAX_USB;
    std::string_view mrServletname;
    std::string_view mrHostname;
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
};

/// A form, whose path has one element, or a group inside one. Parents come before their children.
struct ContainerBeschreibung {
    std::string_view pfad;
    /// The largest running number; with 0 the container is no index level of its fields.
    int maxIndex = 0;
    int maxUSB = KEIN_MAX_USB;
    /// The field that numbers the sub-areas of a form.
    std::string_view usbIndexFeldPfad;
    /// The code numbers of running number 1 hold for every running number of the form.
    bool gleicheKennzahlen = false;
};

/// The code number and subject area of a field at one place.
struct KennzahlBeschreibung {
    /// The running form number. `von` and `bis` are a key, not a range.
    unsigned long von = 1;
    /// The row.
    unsigned long bis = 1;
    std::string_view kz;
    std::string_view sb;
};

/// A field. Its position in the table is its internal number.
struct FeldBeschreibung {
    /// Unique in the data type.
    std::string name;
    /// The path of its container, "/" and its name.
    std::string pfad;
    int maxZeile = 1;
    bool pflichtfeld = false;
    /// Comma-separated running form numbers at which the field is mandatory; 0 stands for all.
    std::string_view pflichtfeldNummern;
    /// The same, for a field that is mandatory once its form is present.
    std::string_view vordruckPflichtfeldNummern;
    /// NUL or a blank for none.
    char formatKennzeichen = '\0';
    /// An entry of the format table.
    FormatEintrag format;
    std::vector<KennzahlBeschreibung> kennzahlen;
    std::string_view sonderdruck;
    std::string_view eingefuegtKennzeichen;
    bool ersteSeiteFeld = false;
    std::string vordruckZeilennummer;
    std::string_view druckText;
    std::string_view oberflaechenText;
    bool globalesFeld = false;
    bool nutzdatenFeld = true;
};

struct RegelFeldgruppe {
    std::string_view name;
    std::vector<int> feldnummern;
};

/// A field that a rule reads. An index or instance number -1 stands for that of the rule's error field.
struct RegelFeldReferenz {
    int feldnummer = 0;
    /// Comma-separated.
    std::string_view indizes;
    int instanznummer = 0;
};

struct RegelBeschreibung {
    std::string_view name;
    /// The path of its container, "/" and its name.
    std::string_view pfad;
    std::string_view fehlercode;
    std::string_view fehlertext;
    std::string_view regelart;
    std::vector<RegelFeldgruppe> feldgruppen;
    std::vector<RegelFeldReferenz> feldReferenzen;
    /// Path or unique name.
    std::string_view fehlerfeld;
};

/// All that a meta model is built from. The model keeps pointers into `felder`.
struct DatenartTabellen {
    DatenartBeschreibung beschreibung;
    std::span<const ContainerBeschreibung> container;
    std::span<const FeldBeschreibung> felder;
    std::span<const RegelBeschreibung> regeln;
    std::vector<std::string> applikationsBedingungen;
    std::vector<std::string> usbIndexFelderNamen;
    /// The first day of the assessment period; must outlive the model.
    const boost::gregorian::date* vzBeginn = nullptr;
    /// The data type is a source of pre-filled data.
    bool rondModus = false;
    /// The data type is a target of pre-filled data.
    bool zielModus = false;
};

}  // namespace mirdakrules_25_0
