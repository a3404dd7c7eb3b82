#include "comp/dorvqim2/print/expressions/basic_bedingung.h"

#include <algorithm>

#include "comp/dorvqim2/print/print_log.h"
#include "host/print2/exceptions.h"

namespace dorv::print2 {
namespace {

constexpr std::string_view WIRD_IGNORIERT = "Bedingung wird ignoriert";

bool istVorhanden(const DataField* feld) {
    if (!feld) {
        logDetail("keine Daten vorhanden");
    }
    return feld != nullptr;
}

}  // namespace

bool Basic_Bedingung::feldHat(FormatState* state, std::initializer_list<Merkmal> merkmale) {
    ServicePtr service;
    if (!getService(state, service)) {
        return false;
    }
    const DataField* feld = service->getCurrentDataField().get();
    const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld);
    if (!itemFeld && std::ranges::count(merkmale, Merkmal::UNTERSACHBEREICH) > 0) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", __FILE__, __LINE__);
    }
    return std::ranges::all_of(merkmale, [&](Merkmal merkmal) {
        switch (merkmal) {
            case Merkmal::KENNZAHL:
                return hatKennzahl(feld);
            case Merkmal::MZI_1:
                return hatMZI_1(feld);
            case Merkmal::UNTERSACHBEREICH:
                return hatUntersachbereich(itemFeld);
            case Merkmal::SACHBEREICHSWECHSEL:
                return istSachbereichswechsel(state);
            case Merkmal::KEIN_SACHBEREICHSWECHSEL:
                return !istSachbereichswechsel(state);
        }
        return false;
    });
}

VariablesPtr Basic_Bedingung::getGlobaleVariablen(FormatState* state) {
    VariablesPtr global;
    ServicePtr service;
    return getVariables(state, FormatState::SCOPE_GLOBAL, global) && getService(state, service) ? global : nullptr;
}

bool Basic_Bedingung::getService(FormatState* state, ServicePtr& out) {
    return holeService(state, out, WIRD_IGNORIERT);
}

bool Basic_Bedingung::getVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out) {
    return holeVariablen(state, scope, out, WIRD_IGNORIERT);
}

bool Basic_Bedingung::hatKennzahl(const DataField* feld) {
    const auto trace = traceCall("dorv::print2::Basic_Bedingung::hatKennzahl");
    if (!istVorhanden(feld) || !feld->hasKennzahl()) {
        return false;
    }
    logDetail("eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::hatMZI_1(const DataField* feld) {
    const auto trace = traceCall("dorv::print2::Basic_Bedingung::hatMZI_1");
    if (!istVorhanden(feld)) {
        return false;
    }
    if (!feld->hasMzi()) {
        logDetail("kein Mzi");
        return false;
    }
    if (feld->getMzi() != 1) {
        return false;
    }
    logDetail("Mzi ist 1");
    return true;
}

bool Basic_Bedingung::hatUntersachbereich(const DataItemDataField* feld) {
    const auto trace = traceCall("dorv::print2::Basic_Bedingung::hatUntersachbereich");
    if (!istVorhanden(feld)) {
        return false;
    }
    const bool hatUsb = feld->hasUntersachbereich();
    logDetail(hatUsb ? "hat USB" : "hat kein USB");
    return hatUsb;
}

bool Basic_Bedingung::istSachbereichswechsel(FormatState* state) {
    const auto trace = traceCall("dorv::print2::Basic_Bedingung::istSachbereichswechsel");
    ServicePtr service;
    VariablesPtr global;
    if (!getService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return false;
    }
    const DataField* feld = service->getCurrentDataField().get();
    if (!istVorhanden(feld)) {
        return false;
    }
    if (!feld->hasSachbereich()) {
        logDetail("Kein aktueller Sachbereich");
        return false;
    }
    const std::optional<std::string> letzter = findeText(*global, CONTEXT_KEY_LETZTER_SB);
    if (!letzter) {
        logDetail("Kein vorangangener Sachbereich");
        return true;
    }
    logDetail("Letzter Sachbereich ist=", *letzter);
    if (*letzter == feld->getSachbereich()) {
        return false;
    }
    logDetail("Aktueller Sachbereich ist=", feld->getSachbereich());
    return true;
}

}  // namespace dorv::print2
