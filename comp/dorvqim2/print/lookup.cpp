#include "comp/dorvqim2/print/lookup.h"

#include "comp/dorvqim2/print/print_log.h"

namespace dorv::print2 {

bool holeService(FormatState* state, ServicePtr& out, std::string_view folge) {
    constexpr std::string_view NAME = DataSetServiceDORVDataImpl::NAME;
    if (state->getService(NAME, out)) {
        return true;
    }
    logFailure("Kann Service ", NAME, " zum Zugriff auf DORVData nicht auffinden - ", folge);
    return false;
}

bool holeVariablen(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out, std::string_view folge) {
    if (state->getVariables(out, scope)) {
        return true;
    }
    logFailure("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
               " nicht zugreifen - ", folge, "!");
    return false;
}

std::optional<std::string> findeText(const SimplyTypedMap& variablen, std::string_view name) {
    std::string text;
    if (variablen.getStringVariable(name, text)) {
        return text;
    }
    return std::nullopt;
}

std::string liesText(const SimplyTypedMap& variablen, std::string_view name) {
    return findeText(variablen, name).value_or("");
}

std::optional<int> findeDruckmodus(const FormatStateVariables& global) {
    int modus = 0;
    return global.getIntVariable(DORVPRINT2_CONTEXT_PRINT_MODE, modus) ? std::optional(modus) : std::nullopt;
}

std::optional<std::string> findeFeldwert(const DataSetServiceDORVDataImpl& service, const std::string& feldNummer) {
    DataFieldPtr feld;
    if (!feldNummer.empty() && service.getDataField(feldNummer, feld)) {
        return feld->getValue();
    }
    return std::nullopt;
}

const AbstractDataItem* findeDataItem(const DataField* feld) {
    const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld);
    return itemFeld ? itemFeld->getDataItem().get() : nullptr;
}

}  // namespace dorv::print2
