#include "rules/fieldtypes/steuernummer_verifier.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "rules/api/defdaten_steuernummer.h"
#include "rules/fieldtypes/finanzamt_verifier.h"
#include "rules/fieldtypes/pruefziffern.h"
#include "rules/fieldtypes/pruefziffernverfahren.h"
#include "rules/formats/fehler_keys.h"
#include "rules/values/muster.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

constexpr std::size_t STELLEN_BUNDESLAND = 2;
/// After the tax office and the "0".
constexpr std::size_t BEGINN_MITTELTEIL = STELLEN_BUNDESFINANZAMTSNUMMER + 1;
/// What the tax-office data are asked for in place of a number that cannot be read.
constexpr int UNLESBAR = -1;

using Gruppen = std::vector<std::string_view>;

const Muster& bundesform() {
    static const Muster muster("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return muster;
}

int leseFinanzamt(const std::optional<Gruppen>& gruppen) {
    if (!gruppen || gruppen->size() < 2) {
        return UNLESBAR;
    }
    return leseInt(std::string(gruppen->at(0)).append(gruppen->at(1))).value_or(UNLESBAR);
}

bool istAusgeschlossen(std::string_view steuernummer, const Ausschlussmuster& ausschlussmuster) {
    return std::any_of(ausschlussmuster.begin(), ausschlussmuster.end(), [&steuernummer](const auto& eintrag) {
        try {
            return getKompiliertesMuster(eintrag.first).passt(steuernummer);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungültige Syntax."_l9);
        }
    });
}

void verlangeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benötigt eine gültige defdatenSteuernummer! (IMetafeld::convert)"_l9);
    }
}

/// With groups for Finanzamtsteil, Mittelteil, Endteil, check digit and federal state.
const Muster& oberflaechenform(const IFormatierung& format) {
    const auto gruppe = [](int stellen) { return "([0-9]{" + std::to_string(stellen) + "})"; };
    return getKompiliertesMuster(format.getPraefix() + gruppe(format.getStellenFinanzamtsteil()) +
                                 format.getTrenner1() + gruppe(format.getStellenMittelteil()) + format.getTrenner2() +
                                 gruppe(format.getStellenEndteil()) + format.getTrenner3() + "([0-9]{1})@([0-9]{2})");
}

std::optional<std::string> inBundesform(std::string_view wert, std::string_view bundeslandText,
                                        const IDefdatenSteuernummer& defdaten) {
    const auto bundesland = leseInt(bundeslandText);
    if (!bundesland) {
        return std::nullopt;
    }
    try {
        const IFormatierung& format = *defdaten.getFormatierung(*bundesland);
        const auto teile = oberflaechenform(format).gruppen(wert);
        if (!teile || teile->size() < 4) {
            return std::nullopt;
        }
        // The state's number supplies those digits of the tax office that the screen form leaves out.
        std::string nummer =
            std::to_string(*bundesland).substr(0, STELLEN_BUNDESFINANZAMTSNUMMER - format.getStellenFinanzamtsteil());
        nummer += teile->at(0);
        if (nummer.substr(0, STELLEN_BUNDESLAND) != bundeslandText) {
            return std::nullopt;
        }
        return nummer.append("0").append(teile->at(1)).append(teile->at(2)).append(teile->at(3));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// Cuts up to `stellen` characters off the front of `rest`.
std::string nimm(std::string_view& rest, int stellen) {
    const std::string_view teil = rest.substr(0, std::max(stellen, 0));
    rest.remove_prefix(teil.size());
    return std::string(teil);
}

std::string inOberflaechenform(std::string_view steuernummer, const IDefdatenSteuernummer& defdaten) {
    const std::string_view bundesland = steuernummer.substr(0, STELLEN_BUNDESLAND);
    const IFormatierung& format = *defdaten.getFormatierung(parseInt(bundesland));

    std::string_view finanzamtsteil = steuernummer.substr(0, STELLEN_BUNDESFINANZAMTSNUMMER);
    nimm(finanzamtsteil, STELLEN_BUNDESFINANZAMTSNUMMER - format.getStellenFinanzamtsteil());
    std::string_view rest = steuernummer.substr(BEGINN_MITTELTEIL);

    std::string text = format.getPraefix();
    text.append(finanzamtsteil).append(format.getTrenner1());
    text.append(nimm(rest, format.getStellenMittelteil())).append(format.getTrenner2());
    text.append(nimm(rest, format.getStellenEndteil())).append(format.getTrenner3());
    return text.append(rest).append("@").append(bundesland);
}

}  // namespace

int SteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerId::KEIN_FEHLER;
    }
    const bool bekannt = defdaten->istBundesfinanzamtsnummerGueltig(leseFinanzamt(bundesform().gruppen(wert)));
    return pruefeSteuernummer(wert, defdaten, bundesform(), bekannt);
}

int SteuernummerVerifier::pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                             const Muster& aufbau, bool finanzamtBekannt) {
    if (defdaten == nullptr) {
        return FehlerId::KEIN_FEHLER;
    }
    const auto gruppen = aufbau.gruppen(wert);
    if (!gruppen) {
        return FehlerId::STEUERNUMMER_AUFBAU;
    }
    const Ziffern ziffern = getZiffern(wert, STELLEN_STEUERNUMMER);
    if (!finanzamtBekannt || ziffern.empty()) {
        return FehlerId::STEUERNUMMER_FINANZAMT;
    }
    const int bundesland = parseInt(wert.substr(0, STELLEN_BUNDESLAND));
    const int stellenMittelteil = defdaten->getFormatierung(bundesland)->getStellenMittelteil();
    const int mittelteil = leseInt(wert.substr(BEGINN_MITTELTEIL, stellenMittelteil)).value_or(UNLESBAR);
    if (mittelteil == 0) {
        return FehlerId::STEUERNUMMER_MITTELTEIL;
    }
    if (istAusgeschlossen(wert, defdaten->getAusschlussmuster(bundesland))) {
        return FehlerId::STEUERNUMMER_AUSGESCHLOSSEN;
    }
    const auto* verfahren = defdaten->getPruefziffernverfahren(bundesland, leseFinanzamt(gruppen), mittelteil);
    return stimmtPruefziffer(ziffern, *verfahren) ? FehlerId::KEIN_FEHLER : FehlerId::STEUERNUMMER_PRUEFZIFFER;
}

Konvertierung SteuernummerVerifier::convertFromOberflaeche(const std::string& wert,
                                                           const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    const std::size_t trenner = wert.find('@');
    if (trenner == std::string::npos) {
        throw std::runtime_error(
            "Der übergebene String \""_l9 + wert +
            "\" muss neben der Steuernummer in Oberflächendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."_l9);
    }
    if (const auto steuernummer = inBundesform(wert, wert.substr(trenner + 1), *defdaten)) {
        return {*steuernummer, ""};
    }
    return {wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9};
}

Konvertierung SteuernummerVerifier::convertToOberflaeche(const std::string& wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    if (verify(wert, defdaten) != FehlerId::KEIN_FEHLER) {
        // The established text has three m.
        return {wert, "Konvertiere nur gültige Steuernummmern."_l9};
    }
    return {inOberflaechenform(wert, *defdaten), ""};
}

int BundessteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    static const Muster AUFBAU("911608[0-9]{7}");
    const int fehlerId = SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, AUFBAU, true);
    return fehlerId == FehlerId::KEIN_FEHLER ? FehlerId::KEIN_FEHLER : FehlerId::BUNDESSTEUERNUMMER_UNGUELTIG;
}

}  // namespace mirdakrules_25_0
