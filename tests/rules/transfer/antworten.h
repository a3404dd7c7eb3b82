#pragma once

// The results of a data transfer as texts that are easy to compare:
//
//     "2? Name[1,1] Text[1,2] > Notiz[1,1]=a b; Text[1,1]=a"
//
// stands for group 2, which the user decides, with two source fields and two targets. A sub-area follows as "@3".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/transfer/meta_zuordnung.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0::test {

inline std::string beschreibe(const IIdentifier& id) {
    std::vector<std::string> indizes;
    for (const int index : id.getIndizes()) {
        indizes.push_back(std::to_string(index));
    }
    const int usb = id.getInstanznummer();
    return id.getName() + '[' + join(indizes, ",") + ']' +
           (usb == OHNE_UNTERSACHBEREICH ? "" : '@' + std::to_string(usb));
}

inline std::string beschreibe(const std::vector<const IIdentifier*>& felder) {
    std::vector<std::string> texte;
    for (const IIdentifier* feld : felder) {
        texte.push_back(beschreibe(*feld));
    }
    return join(texte, " ");
}

inline std::string beschreibe(const IMetaZuordnung& zuordnung) {
    using boost::any_cast;
    std::vector<std::string> ziele;
    for (const auto& [felder, wert] : any_cast<IMetaZuordnung::Zieleinheit>(zuordnung.getWert("Zieleinheit"))) {
        ziele.push_back(beschreibe(felder) + '=' + wert);
    }
    return std::to_string(any_cast<std::int32_t>(zuordnung.getWert("GruppenIDFuerNaechsteFreie"))) +
           (any_cast<bool>(zuordnung.getWert("BenutzerEntscheidet")) ? "? " : " ") +
           beschreibe(any_cast<IMetaZuordnung::Quelleinheit>(zuordnung.getWert("Quelleinheit"))) + " > " +
           join(ziele, "; ");
}

using Listen = std::vector<std::vector<std::string>>;

/// Deletes the results of the answer.
inline Listen verbrauche(const boost::any& antwort) {
    Listen listen;
    for (const auto& zuordnungen : boost::any_cast<std::vector<std::vector<const IMetaZuordnung*>>>(antwort)) {
        listen.emplace_back();
        for (const IMetaZuordnung* zuordnung : zuordnungen) {
            listen.back().push_back(beschreibe(*std::unique_ptr<const IMetaZuordnung>(zuordnung)));
        }
    }
    return listen;
}

}  // namespace mirdakrules_25_0::test
