#pragma once

// A rule runtime over a few values, with everything that it points to.

#include <string>
#include <utility>
#include <vector>

#include "rules/api/daten_impl.h"
#include "rules/api/validierungs_modus.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "tests/support/recording_logger.h"
#include "tests/support/recording_sink.h"
#include "tests/support/test_zustand.h"

namespace mirdakrules_25_0::test {

using enum Wahrheitswert;

/// The position of a rule that runs once.
inline const Indizes EINMAL{-2, 1, 1};

struct TestLaufzeit : TestZustand {
    explicit TestLaufzeit(const std::vector<std::string>& werte, TestTabellen tabellen = {})
        : TestZustand(werte, std::move(tabellen)) {
        zustand.setDaten(&daten);
    }

    /// Turns the run into a partial check of these patterns.
    void pruefeNur(const std::vector<std::string>& muster) {
        std::set<IdentifierImpl> relevante;
        for (const std::string& referenz : muster) {
            zustand.merkeTeilpruefungsFeld(*relevante.insert(id(referenz)).first);
        }
        zustand.setRelevanteIdentifier(relevante);
        laufzeit.setzeIndexFilter();
    }

    BedingungsOperatorHelper* operator->() { return &laufzeit; }

    DatenImpl daten;
    RecordingSink sink;
    RecordingLogger log;
    ValidationLogger logger{&log};
    ValidierungsModus modus;
    BedingungsOperatorHelper laufzeit{&sink, &zustand, &logger, &modus, &datenart.meta()};
};

/// "25/2", followed by "+" if it can grow and "-" if it can shrink; "?" if it is not relevant.
inline std::string kurz(const QIMRationalNumber& zahl) {
    if (zahl.nichtPruefungsrelevant()) {
        return "?";
    }
    return zahl.getWert().toString() + (zahl.kannGroesserWerden() ? "+" : "") + (zahl.kannKleinerWerden() ? "-" : "");
}

}  // namespace mirdakrules_25_0::test
