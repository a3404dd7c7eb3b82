#pragma once

// The state of a run over the small test data type, filled without a formal pass.
//
//     const TestZustand lauf({"Betrag@-2@1@3=1,50", "Summe@-2@1@1=!"});  // "!" marks an invalid value

#include <string>
#include <utility>
#include <vector>

#include "rules/ids/feld_spezifikation.h"
#include "rules/run/validierungs_zustand.h"
#include "tests/support/test_datenart.h"

namespace mirdakrules_25_0::test {

inline IdentifierImpl id(std::string_view referenz) {
    return FeldSpezifikation(referenz).erzeugeIdentifier();
}

struct TestZustand {
    explicit TestZustand(const std::vector<std::string>& werte, TestTabellen tabellen = {})
        : datenart(std::move(tabellen)) {
        for (const std::string& eintrag : werte) {
            const IdentifierImpl feld = id(eintrag.substr(0, eintrag.find('=')));
            const std::string wert = eintrag.substr(eintrag.find('=') + 1);
            if (wert == "!") {
                zustand.markiereUngueltig(feld);
            } else {
                zustand.setzeWert(datenart.feld(feld.getName()), feld, wert, wert);
            }
        }
        zustand.uebernehmeWerte();
        zustand.uebernehmeUngueltige();
    }

    TestDatenart datenart;
    ValidierungsZustand zustand{&datenart.meta()};
};

}  // namespace mirdakrules_25_0::test
