#pragma once

// The first phase of a run. It walks all values and hands each to the run's state: as a value that the rules can read,
// or as one that they cannot evaluate. A value at a place that its field does not have is left out altogether.

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "rules/api/validierungs_modus.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/log/validation_logger.h"
#include "rules/run/formale_fehler.h"
#include "rules/run/validierungs_zustand.h"

namespace mirdakrules_25_0 {

class FormalePruefung {
public:
    /// Reads the data that the state was given. All arguments outlive the object.
    FormalePruefung(ValidierungsZustand& zustand, IErgebnis& ergebnis, const ValidierungsModus& modus,
                    const DarstellungsOptionen& optionen, ValidationLogger& logger);

    /// The fields of a partial check under their unique names. Those that are unknown or have the wrong number of
    /// indices are reported instead. Throws std::invalid_argument for a null pointer.
    std::set<IdentifierImpl> ermittleRelevanteIdentifier(const IdentifierMenge& felder);

    /// Tests the values that match one of `relevante`, or all if that is empty. The place of every value is tested.
    void pruefeFormal(const std::set<IdentifierImpl>& relevante);

    /// How many values were accepted although their format reported them.
    int getAnzahlTolerierterBefunde() const { return anzahlTolerierterBefunde_; }
    /// The largest sub-area number that any field of the data permits; negative if none lies in a sub-area.
    int getGroessteUsbObergrenze() const { return groessteUsbObergrenze_; }

private:
    const MetaFeld* findeFeld(const std::string& name);
    bool pruefeStruktur(const IIdentifier& id, const MetaFeld& feld);
    void pruefeUndSpeichere(const IIdentifier& id, const MetaFeld& feld, std::string_view wert);
    std::string_view vereinheitlicheZeilenenden(std::string_view wert);
    /// One of the FORMAL_ results.
    int pruefeWert(std::string_view wert, const IIdentifier& id, const IFormatDefinition& format);
    const FormalerFehler* findeTextfehler(std::string_view wert) const;
    bool istImZeichensatz(std::string_view wert) const;
    void meldeUnbekannteFelder() const;

    ValidierungsZustand& zustand_;
    const IMetaDataValidierung& meta_;
    IDaten& daten_;
    IErgebnis& ergebnis_;
    const IDefdatenSteuernummer* defdatenSteuernummer_;
    const DarstellungsOptionen& optionen_;
    ValidationLogger& logger_;
    const bool fehlerMelden_;
    const bool rondModus_;
    const bool mitDebug_;
    const FehlerMelder melder_;
    std::array<bool, 256> zeichensatz_{};

    // The data come sorted by name, so most values belong to the field of the value before.
    std::string letzterName_;
    const MetaFeld* letztesFeld_ = nullptr;
    std::string zeilenPuffer_;

    int anzahlTolerierterBefunde_ = 0;
    int groessteUsbObergrenze_ = -1;
};

}  // namespace mirdakrules_25_0
