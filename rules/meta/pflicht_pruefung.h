#pragma once

// Which fields are mandatory for a set of identifiers, from the marks of the fields and the local rules of a model.
// All sets are named by unique name. An identifier without indices throws std::out_of_range.

#include <string>

#include "rules/meta/identifier_mengen.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0 {

class PflichtPruefung {
public:
    explicit PflichtPruefung(const MetaDatenartVZApp& modell) : modell_(modell) {}

    /// What the members of `menge` make mandatory: within one form that form's fields, otherwise the global ones.
    IdentifierWerte berechnePflichtfelder(const IdentifierWerte& menge) const;
    /// Whether `teilmenge` holds enough of what `menge` asks for.
    bool istPflichtmengeErfuellt(const IdentifierWerte& menge, const IdentifierWerte& teilmenge) const;

private:
    IdentifierWerte getGlobalePflichtIdentifier() const;
    /// `laufendeNummer` 0 stands for all.
    IdentifierWerte getVordruckPflichtIdentifier(const std::string& vordruck, int laufendeNummer, int instanz) const;

    bool enthaeltGlobalesPflichtfeld(const IdentifierWerte& menge) const;
    bool istAdditivePflichtmengeErfuellt(const IdentifierWerte& menge) const;
    bool istVordruckPflichtfeldErfuellt(const IdentifierWerte& menge, const std::string& vordruck) const;
    bool istVordruckPflichtmengeErfuellt(const IdentifierWerte& menge, const std::string& vordruck) const;
    void ergaenzeAdditivePflichtfelder(const IdentifierWerte& menge, int instanz, IdentifierWerte& ergebnis) const;
    void ergaenzeAdditivePflichtmengen(const IdentifierWerte& menge, int instanz, IdentifierWerte& ergebnis) const;

    const MetaDatenartVZApp& modell_;
};

}  // namespace mirdakrules_25_0
