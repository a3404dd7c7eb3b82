#include "rules/fieldtypes/kurzdatum_verifier.h"

#include "rules/formats/fehler_keys.h"
#include "rules/values/datumsformat.h"
#include "rules/values/muster.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// In this century, every fourth year is a leap year.
constexpr int JAHRHUNDERT = 2000;

int pruefeTagMonatJahr(std::string_view datum) {
    static const Muster AUFBAU(R"(([0-9]{2})\.([0-9]{2})\.([0-9]{2}))");
    const auto teile = AUFBAU.gruppen(datum);
    const bool gueltig =
        teile && istGueltigerTag(parseInt(teile->at(0)), parseInt(teile->at(1)), JAHRHUNDERT + parseInt(teile->at(2)));
    return gueltig ? FehlerId::KEIN_FEHLER : FehlerId::DATUM_UNGUELTIG;
}

}  // namespace

int DatumMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    return pruefeTagMonatJahr(std::string("01.").append(wert));
}

int DatumTTMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    return pruefeTagMonatJahr(wert);
}

}  // namespace mirdakrules_25_0
