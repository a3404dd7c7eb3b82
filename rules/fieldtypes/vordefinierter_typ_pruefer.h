#pragma once

// Runs the verifier of a predefined type as part of a field's formal check.

#include <string>
#include <string_view>

#include "rules/fieldtypes/feldtyp_vordefiniert.h"

namespace mirdakrules_25_0 {

class DarstellungsOptionen;
class PruefKontext;

struct VordefiniertPruefergebnis {
    /// The verifier's verdict, 0 for valid.
    int fehlerId;
    /// What the format check returns if `verifiziert` is false.
    int rueckgabe;
    /// True: the format check still has to report `fehlerId`. False: all is decided and reported.
    bool verifiziert;

    bool operator==(const VordefiniertPruefergebnis& other) const = default;
};

class VordefinierterTypPruefer {
public:
    /// An unknown name only shows when `pruefe` throws std::runtime_error.
    explicit VordefinierterTypPruefer(std::string_view typName) : typName_(typName) {}

    const std::string& getTypName() const { return typName_; }

    /// The key under which errors of a type are reported. Throws std::runtime_error for an unknown name.
    static std::string_view getFehlerKey(std::string_view typName);

    /// Itself reports a screen form that does not convert and a test identification number.
    VordefiniertPruefergebnis pruefe(const PruefKontext& kontext) const;

    /// Changes only tax numbers, and only if the options ask for their screen form.
    Konvertierung konvertiere(const std::string& wert, const DarstellungsOptionen* optionen, bool zurAnzeige,
                              const IDefdatenSteuernummer* defdaten) const;

private:
    std::string typName_;
};

}  // namespace mirdakrules_25_0
