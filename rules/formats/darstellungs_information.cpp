/*
 * Stores and looks up texts under a pair of key and sub-key; an empty key is refused, while an
 * empty sub-key is the ordinary case.
 */
#include "rules/formats/darstellungs_information.h"

namespace mirdakrules_25_0 {

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view unterschluessel,
                                      std::string_view wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    }
    eintraege_[{std::string(schluessel), std::string(unterschluessel)}] = wert;
}

const std::string& DarstellungsInformation::getWert(std::string_view schluessel,
                                                    std::string_view unterschluessel) const {
    for (const auto& [adresse, wert] : eintraege_) {
        if (adresse.first == schluessel && adresse.second == unterschluessel) {
            return wert;
        }
    }
    // The result is a reference, so this text has to outlive the call. An entry whose own text is
    // "null" looks the same to the caller as an absent one.
    static const std::string NICHT_ANGEGEBEN(NULL_WERT);
    return NICHT_ANGEGEBEN;
}

}  // namespace mirdakrules_25_0
