#pragma once

// Field values held in memory, for checks outside a declaration.
//
//     DatenImpl daten;
//     daten.setWert(IdentifierImpl("6000023", 1, 1, OHNE_UNTERSACHBEREICH), "Musterweg 1");

#include <map>

#include "rules/api/daten.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier& id) override;
    /// "name/lfdNr.zeile", with "@usb" behind it for a field in a sub-area.
    std::string getFeldname(const IIdentifier& id) override;
    /// Walks the values in the order of their identifiers.
    std::unique_ptr<IDatenIterator> getIterator() override;
    /// An identifier that has a value keeps it.
    void setWert(const IIdentifier& id, std::string wert) override;

private:
    std::map<IdentifierImpl, std::string> werte_;
};

}  // namespace mirdakrules_25_0
