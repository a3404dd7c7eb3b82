#pragma once

// Carries a value from the notation of one field into that of another. The source field's type selects the
// transformation; whether the target accepts the result is for the caller to ask (see MetaFeld::transformiere).
//
//     getWertTransformation("Zahl").konvertiere("12,5", TypisierterWert(RUNDEN), quelle, ziel);  // "13,00"

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/api/typisierter_wert.h"
#include "rules/meta/meta_feld.h"

namespace mirdakrules_25_0 {

class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    /// Answers a constant as it stands, whatever the type allows; any other kind must be allowed.
    std::string konvertiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const;

    /// The conversion itself, without the test of the kind.
    virtual std::string transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;

    const std::set<int>& getErlaubteKonvertierungsarten() const { return erlaubteArten_; }
    /// Throws std::runtime_error unless the kind is allowed.
    void pruefeKonvertierungsart(int art, const std::string& feldname) const;

protected:
    explicit WertTransformation(std::set<int> erlaubteArten) : erlaubteArten_(std::move(erlaubteArten)) {}

    static std::string getText(const IMetaFeld& feld, std::string_view schluessel) {
        return boost::any_cast<std::string>(feld.getWert(schluessel));
    }

private:
    std::set<int> erlaubteArten_;
};

/// The process-wide transformation for values of a field type. An unknown type throws std::runtime_error.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

/// A field without a maximum length takes the whole value.
std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& ziel);

}  // namespace mirdakrules_25_0
