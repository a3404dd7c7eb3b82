#include "comp/dorvqim2/services/select_list_service.h"

#include <utility>
#include <vector>

#include "comp/dorvqim2/services/auswahl_listen_dokument.h"
#include "comp/dorvqim2/services/function_trace.h"
#include "comp/dorvqim2/services/logging.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace dorv::qim2 {
namespace {

using namespace mirdakrules_25_0;

using Felder = std::vector<const IMetaFeld*>;

template <class Value>
Value valueOr(const boost::any& value, Value fallback) {
    return value.empty() ? fallback : boost::any_cast<Value>(value);
}

std::vector<const IMetaContainer*> containersOf(const IMetaEntity& parent) {
    return boost::any_cast<std::vector<const IMetaContainer*>>(parent.getWert(KEY_ContainerListe));
}

/// Depth first, a container's own fields before those of its children.
void collectFelder(const IMetaContainer& container, Felder& felder) {
    const auto own = boost::any_cast<Felder>(container.getWert(KEY_FelderListe));
    felder.insert(felder.end(), own.begin(), own.end());
    for (const IMetaContainer* child : containersOf(container)) {
        collectFelder(*child, felder);
    }
}

std::string getFeldtyp(const IMetaFeld& feld) {
    return valueOr<std::string>(feld.getWert(KEY_Feldtyp), "");
}

void addIfOpenList(const IMetaFeld& feld, const std::string& key, AuswahlListenDokument& dokument) {
    if (getFeldtyp(feld) == "NichtAbgeschlosseneEnumeration") {
        dokument.addListe(key, boost::any_cast<std::vector<std::string>>(feld.getWert(KEY_EnumerationWerte)));
    }
}

}  // namespace

SelectListService::SelectListService(IMRValidator* validator, IPluginLogger* logger, HostObjectPtr hostObject)
    : PluginService(std::move(hostObject)), meta_(validator->getMeta()), logger_(logger) {}

int SelectListService::getSelectList(const std::string& feld, std::string& xml) {
    const FunctionTrace trace(logger_, LEVEL_DEBUG, "dorv::qim2::SelectListService::getSelectList");
    AuswahlListenDokument dokument;
    const int returnCode = feld.empty() ? addAllLists(dokument) : addListOf(feld, dokument);
    dokument.appendTo(xml);
    if (returnCode == code::OK && dokument.isEmpty()) {
        logInfo(logger_, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return code::NO_SELECT_LIST;
    }
    return returnCode;
}

int SelectListService::addListOf(const std::string& feld, AuswahlListenDokument& dokument) const {
    const auto* metaFeld = valueOr<const IMetaFeld*>(meta_->getWertParams(KEY_MetaFeld, {feld}), nullptr);
    if (!metaFeld) {
        logDebug(logger_, "Keine Informationen zu Feld ", feld, " gefunden.");
        return code::NO_SELECT_LIST;
    }
    addIfOpenList(*metaFeld, feld, dokument);
    return code::OK;
}

int SelectListService::addAllLists(AuswahlListenDokument& dokument) const {
    const char* nameKey = valueOr(meta_->getWert(KEY_Feldnamen_Eindeutig), true) ? KEY_Name : KEY_PfadName;
    Felder felder;
    for (const IMetaContainer* form : containersOf(*meta_)) {
        collectFelder(*form, felder);
    }
    for (const IMetaFeld* feld : felder) {
        const boost::any name = feld->getWert(nameKey);
        if (name.empty()) {
            logError(logger_, "Keine Informationen zu Feld Feldkennung gefunden.");
            return code::INTERNAL_ERROR;
        }
        addIfOpenList(*feld, boost::any_cast<std::string>(name), dokument);
    }
    return code::OK;
}

}  // namespace dorv::qim2
