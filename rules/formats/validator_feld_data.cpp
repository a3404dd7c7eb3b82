#include "rules/formats/validator_feld_data.h"

#include <stdexcept>

#include "rules/formats/format_datum.h"
#include "rules/formats/format_ja_nein.h"
#include "rules/formats/format_string.h"
#include "rules/formats/format_vordefiniert.h"
#include "rules/formats/format_zahl.h"

namespace mirdakrules_25_0 {
namespace {

/// The class that serves each kind of parameter record.
template <class Parameter>
struct DefinitionFuer;

// clang-format off
template <> struct DefinitionFuer<ZahlParameter>              { using Typ = FormatDefinitionZahl; };
template <> struct DefinitionFuer<StringParameter>            { using Typ = FormatDefinitionString; };
template <> struct DefinitionFuer<EnumerationParameter>       { using Typ = FormatDefinitionString; };
template <> struct DefinitionFuer<OffeneEnumerationParameter> { using Typ = FormatDefinitionString; };
template <> struct DefinitionFuer<DatumParameter>             { using Typ = FormatDefinitionDatum; };
template <> struct DefinitionFuer<DatumBereichParameter>      { using Typ = FormatDefinitionDatumBereich; };
template <> struct DefinitionFuer<JaParameter>                { using Typ = FormatDefinitionJa; };
template <> struct DefinitionFuer<JaNeinParameter>            { using Typ = FormatDefinitionJaNein; };
template <> struct DefinitionFuer<VordefiniertParameter>      { using Typ = FormatDefinitionVordefiniert; };
// clang-format on

template <class Parameter>
std::unique_ptr<const IFormatDefinition> erzeugeDefinition(const Parameter* parameter) {
    return std::make_unique<typename DefinitionFuer<Parameter>::Typ>(*parameter);
}

const void* getAdresse(const FormatEintrag& eintrag) {
    return std::visit([](const void* parameter) { return parameter; }, eintrag);
}

/// Null for an entry that is not in the table. The callers name what was not found.
const IFormatDefinition* findeFormat(const ValidatorFeldData::FormateNachParameter& formate,
                                     const FormatEintrag& eintrag) {
    const auto treffer = formate.find(getAdresse(eintrag));
    return treffer == formate.end() ? nullptr : treffer->second.get();
}

}  // namespace

const IFormatDefinition& ValidatorFeldData::getFormat(const FormatEintrag& eintrag) const {
    const IFormatDefinition* definition = findeFormat(feldFormate_, eintrag);
    if (definition == nullptr) {
        throw std::runtime_error(
            "Fehler bei der Erzeugung der Metadaten. Das Format eines Feldes steht nicht in der Formattabelle.");
    }
    return *definition;
}

void ValidatorFeldData::erzeugeFormate(std::span<const FormatEintrag> formatTabelle) {
    for (const FormatEintrag& eintrag : formatTabelle) {
        const void* adresse = getAdresse(eintrag);
        if (adresse == nullptr) {
            return;
        }
        if (auto& definition = feldFormate_[adresse]; definition == nullptr) {
            definition = std::visit([](const auto* parameter) { return erzeugeDefinition(parameter); }, eintrag);
        }
    }
}

void ValidatorFeldData::trageFeldEin(std::string_view name, std::string_view pfad, const FormatEintrag& format) {
    const IFormatDefinition* definition = findeFormat(feldFormate_, format);
    if (definition == nullptr) {
        throw std::runtime_error("Fehler bei der Erzeugung der Metadaten. '" + std::string(pfad) +
                                 "': Das Format ist unbekannt.");
    }
    if (!formate_.emplace(name, definition).second) {
        throw std::runtime_error("Fehler bei der Erzeugung der Metadaten. Die IFormatDdefintion '" + std::string(name) +
                                 "' wird zweimal mit dem gleichen Namen erzeugt.");
    }
}

}  // namespace mirdakrules_25_0
