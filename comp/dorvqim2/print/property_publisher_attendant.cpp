#include "comp/dorvqim2/print/property_publisher_attendant.h"

#include "comp/dorvqim2/print/lookup.h"
#include "comp/dorvqim2/print/print_log.h"
#include "util/strings.h"

namespace dorv::print2 {
namespace {

using Namen = DataItemSetDORVData2;

/// The two that "are not exported" are published like all others.
constexpr std::pair<std::string_view, std::string_view> PROPERTY_MAPPING[] = {
    {Namen::PROPERTY_FELDKENNUNG, "feld.kennung"},
    {Namen::PROPERTY_KENNZAHL, "feld.kennzahl"},
    {Namen::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
    {Namen::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
    {Namen::PROPERTY_MZI, "feld.mzi"},
    {Namen::PROPERTY_SACHBEREICH, "feld.sachbereich"},
    {Namen::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
    {Namen::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
    {Namen::PROPERTY_WERT, "feld.wert"},
    {Namen::PROPERTY_WERTLAENGE, "feld.wert.laenge"},
    {Namen::PROPERTY_FORMAT, "feld.format"},
    {Namen::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
    {Namen::PROPERTY_INDEX, "feld.index."},
    {Namen::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
    {Namen::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

void veroeffentliche(const PropertyInfo& property, const std::string& variable, FormatStateVariables& lokal) {
    if (const auto* text = std::get_if<std::string>(&property.value)) {
        lokal.setStringVariable(variable, *text);
    } else if (const auto* zahl = std::get_if<std::int32_t>(&property.value)) {
        lokal.setIntVariable(variable, *zahl);
    } else if (const auto* anzahl = std::get_if<std::uint32_t>(&property.value)) {
        lokal.setUnsignedVariable(variable, *anzahl);
    } else {
        logNotice("Property nicht exportiert: ", property.name);
    }
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState*, const Group*) {
    const auto trace = traceCall("dorv::print2::PropertyPublisherAttendant::beginIteration");
    BaseIntrusivePtr<SimplyTypedMap> parameter;
    getParameters(parameter);
    const bool mitMapping = util::toUpper(liesText(*parameter, "exportModus")) == "MAPPING";
    exportModus_ = mitMapping ? ExportModus::MAPPING : ExportModus::DURCHREICHEN;
    if (mitMapping) {
        initMapping();
    }
}

void PropertyPublisherAttendant::initMapping() {
    const auto trace = traceCall("dorv::print2::PropertyPublisherAttendant::initMapping");
    propertyMapping_ = PROPERTY_MAPPING;
}

bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& variable) const {
    if (exportModus_ == ExportModus::DURCHREICHEN) {
        variable = property;
        return true;
    }
    // The name of an index goes on with its position, which the variable keeps.
    const std::string_view name = property;
    const std::string_view stamm = name.starts_with(Namen::PROPERTY_INDEX) ? Namen::PROPERTY_INDEX : name;
    for (const auto& [bekannt, ziel] : propertyMapping_) {
        if (bekannt == stamm) {
            variable.assign(ziel).append(name.substr(stamm.size()));
            return true;
        }
    }
    return false;
}

void PropertyPublisherAttendant::beginField(FormatState* state, const Field*, DataField* daten) {
    const auto trace = traceCall("dorv::print2::PropertyPublisherAttendant::beginField");
    const AbstractDataItem* item = findeDataItem(daten);
    if (!item) {
        logFailure(KEIN_DATA_ITEM);
        return;
    }
    VariablesPtr lokal;
    if (!state->getVariables(lokal, FormatState::SCOPE_LOCAL)) {
        return;
    }
    std::string variable;
    for (const auto properties = item->getPropertyInfoIterator(); properties && properties->hasNext();) {
        const PropertyInfo& property = properties->next();
        if (mapPropertyName(property.name, variable)) {
            veroeffentliche(property, variable, *lokal);
        } else {
            logFailure("Fehlende Information, worunter die Property [", property.name,
                       "] veroeffentlicht werden soll - wird ignoriert");
        }
    }
}

}  // namespace dorv::print2
