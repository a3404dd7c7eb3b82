#pragma once

// Hands the host the suggested values of fields that also accept other entries. Closed lists are not served.

#include <string>

#include "comp/dorvqim2/services/plugin_service.h"
#include "rules/api/mr_validator.h"

namespace dorv::qim2 {

class AuswahlListenDokument;

class SelectListService : public PluginService<ISelectListService> {
public:
    /// The logger may be null.
    SelectListService(mirdakrules_25_0::IMRValidator* validator, IPluginLogger* logger, HostObjectPtr hostObject);

    /// NO_SELECT_LIST, with the text unchanged, when there is no list. A field without a name ends the search with
    /// INTERNAL_ERROR; the lists found before it are still written.
    int getSelectList(const std::string& feld, std::string& xml) override;

private:
    int addListOf(const std::string& feld, AuswahlListenDokument& dokument) const;
    int addAllLists(AuswahlListenDokument& dokument) const;

    const mirdakrules_25_0::IMetaDatenartVZApp* meta_;
    IPluginLogger* logger_;
};

}  // namespace dorv::qim2
