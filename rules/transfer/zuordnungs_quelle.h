#pragma once

// What a source data type implements so that its values can fill another one.
//
//     quellModell.setZuordnungsQuelle(&quelle, &zielModell, wertZuordnungen);

#include <cstdint>
#include <map>
#include <vector>

#include "rules/transfer/identifier_liste.h"

namespace mirdakrules_25_0 {

class IMetaDatenartVZApp;
class IMRValidator;
class ZuordnungsDefinition;

/// The choice that a source makes for one definition and the values at hand.
struct Zielvarianten {
    /// Takes the place of the index -1 in a target.
    int naechsteFreieNummer = 0;
    /// The repetitions of the source that go to a variant, by the variant's position in the definition. Empty when
    /// there is nothing to do.
    std::map<int, std::vector<int>> nummernJeVariante;
};

class IZuordnungsQuelle {
public:
    virtual ~IZuordnungsQuelle() = default;

    /// `kennung` names the definition.
    virtual Zielvarianten ermittleZielvarianten(std::uint32_t kennung, const WerteJeIdentifier& quellwerte,
                                                const WerteJeIdentifier& zielwerte) = 0;
    /// They live at least as long as the source.
    virtual std::vector<const ZuordnungsDefinition*> getZuordnungsDefinitionen() = 0;
    /// The model and the validator of the source data type; never null.
    virtual const IMetaDatenartVZApp* getMeta() = 0;
    virtual IMRValidator* getValidator() = 0;
};

}  // namespace mirdakrules_25_0
