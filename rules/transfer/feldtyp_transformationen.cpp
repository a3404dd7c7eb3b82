// The transformations that keep, cut or replace a value whole. Numbers and dates have files of their own.

#include "rules/transfer/feldtyp_transformationen.h"

#include <map>

namespace mirdakrules_25_0 {

// Only TRUNCATE shortens the text, by the limit of the target field. Under other instructions it
// passes at any length.
std::string WertTransformationString::transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                                    const IMetaFeld& /*quelle*/, const IMetaFeld& ziel) const {
    return anweisung.getTyp() == TRUNCATE ? kuerzeAufMaxLaenge(wert, ziel) : wert;
}

std::string WertTransformationJa::transformiere(const std::string& wert, const TypisierterWert& /*anweisung*/,
                                                const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string zieltyp = getText(ziel, KEY_Feldtyp);
    const bool kenntJa = zieltyp == "Ja" || zieltyp == "JaNein";
    // If the source writes yes as "X" and the target as "1", "X" becomes "1". Any other value
    // stays as it is.
    return kenntJa && wert == getText(quelle, KEY_WertWahr) ? getText(ziel, KEY_WertWahr) : wert;
}

std::string WertTransformationJaNein::transformiere(const std::string& wert, const TypisierterWert& /*anweisung*/,
                                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // A target of type "Ja" is not served here: its value passes unchanged.
    if (getText(ziel, KEY_Feldtyp) != "JaNein") {
        return wert;
    }
    // Reads the same key from both fields, so yes turns into yes and no into no. A value that is
    // neither word falls through to the end unchanged.
    for (const char* wort : {KEY_WertWahr, KEY_WertFalsch}) {
        if (wert == getText(quelle, wort)) {
            return getText(ziel, wort);
        }
    }
    return wert;
}

std::string WertTransformationEnumeration::transformiere(const std::string& wert, const TypisierterWert& anweisung,
                                                         const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string zieltyp = getText(ziel, KEY_Feldtyp);
    if (anweisung.getTyp() != WERTE_ZUORDNUNG || (zieltyp != "String" && zieltyp != "Enumeration")) {
        return wert;
    }
    // The source field is asked for the mapping under the target's name, so it can differ from
    // target to target. any_cast throws if something other than this type of map is stored.
    const auto zuordnung =
        boost::any_cast<std::map<std::string, std::string>>(quelle.getWertParams(KEY_WertZuordnung, {ziel.getName()}));
    const auto eintrag = zuordnung.find(wert);
    // A value without an entry in the mapping is kept, not dropped or rejected.
    return eintrag == zuordnung.end() ? wert : eintrag->second;
}

// Neither the instruction nor the fields have an influence here.
std::string WertTransformationVordefiniert::transformiere(const std::string& wert, const TypisierterWert& /*anweisung*/,
                                                          const IMetaFeld& /*quelle*/,
                                                          const IMetaFeld& /*ziel*/) const {
    return wert;
}

}  // namespace mirdakrules_25_0
