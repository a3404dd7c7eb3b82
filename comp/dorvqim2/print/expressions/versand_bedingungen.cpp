#include "comp/dorvqim2/print/expressions/versand_bedingungen.h"

#include "comp/dorvqim2/print/print_log.h"
#include "comp/dorvqim2/print/variable_names.h"

namespace dorv::print2 {
namespace {

constexpr char ANNAHME[] = " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";

/// A missing mode is an unknown one, and either is logged.
std::string liesBetriebsmodus(const FormatStateVariables& global) {
    std::string modus = findeText(global, variable::BETRIEBSMODUS).value_or(MODUS_UNBEKANNT);
    if (modus == MODUS_UNBEKANNT) {
        logFailure("Es liegt keine Information ueber den Betriebsmodus vor", ANNAHME);
    }
    return modus;
}

}  // namespace

bool Bedingung_fuerFABestimmt::evaluate(FormatState* state, const Element*) {
    const auto trace = traceCall("dorv::print2::Bedingung_fuerFABestimmt::evaluate");
    const VariablesPtr global = getGlobaleVariablen(state);
    if (!global) {
        return false;
    }
    const std::string betriebsmodus = liesBetriebsmodus(*global);
    if (betriebsmodus == MODUS_SERVER) {
        return false;
    }
    const bool angenommen = betriebsmodus == MODUS_UNBEKANNT;
    const std::optional<int> druckmodus = findeDruckmodus(*global);
    const std::optional<std::string> signiert = findeText(*global, variable::IST_SIGNIERT);
    if (!druckmodus || !signiert) {
        logFailure(">", DORVPRINT2_CONTEXT_PRINT_MODE, "< oder >", variable::IST_SIGNIERT, "< ist nicht gesetzt");
        return angenommen;
    }
    return angenommen || (druckmodus == PRINT_MODE_LIVE && signiert != JA);
}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, const Element*) {
    const auto trace = traceCall("dorv::print2::Bedingung_nichtFuerFABestimmt::evaluate");
    const VariablesPtr global = getGlobaleVariablen(state);
    if (!global || liesBetriebsmodus(*global) == MODUS_SERVER) {
        return false;
    }
    if (findeDruckmodus(*global).value_or(PRINT_MODE_LIVE) != PRINT_MODE_LIVE) {
        return true;
    }
    const std::optional<std::string> signiert = findeText(*global, variable::IST_SIGNIERT);
    if (!signiert) {
        logFailure("Es liegt keine Information vor, ob der Steuerfall signiert ist", ANNAHME);
    }
    return signiert == JA;
}

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state, const Element*) {
    const auto trace = traceCall("dorv::print2::Bedingung_mitSendAuthVersendet::evaluate");
    const VariablesPtr global = getGlobaleVariablen(state);
    return global && global->hasVariable(variable::UEBERMITTLUNG_DATUM) &&
           findeText(*global, variable::IST_SIGNIERT) == JA;
}

}  // namespace dorv::print2
