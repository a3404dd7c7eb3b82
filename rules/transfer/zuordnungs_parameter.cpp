/*
 * Turns loosely typed parameter lists into typed structs. Each query has a table of places, one
 * per parameter, that pairs a check with the messages for a missing and a mistyped value. The
 * public readers first run pruefeParameter over the list with their table and then unpack it by
 * index. The casts while unpacking rely on those checks, so a table and the reader that uses it
 * have to change together.
 */
#include "rules/transfer/zuordnungs_parameter.h"

#include <optional>
#include <span>
#include <stdexcept>

#include "rules/api/daten.h"
#include "rules/api/defdaten_steuernummer.h"
#include "rules/api/ergebnis.h"
#include "rules/api/logger.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

using boost::any;
using boost::any_cast;

/// Nothing unless the parameter holds a pointer to `Typ`, const or not.
template <class Typ>
std::optional<const Typ*> leseZeiger(const any& parameter) {
    // The pointer form of any_cast gives null on another type instead of throwing, and it matches
    // exactly, so const and non-const pointers need a try each. A stored null pointer comes back
    // as a filled optional, which keeps it apart from a wrong type.
    if (const auto* zeiger = any_cast<Typ*>(&parameter)) {
        return *zeiger;
    }
    if (const auto* zeiger = any_cast<const Typ*>(&parameter)) {
        return *zeiger;
    }
    return std::nullopt;
}

enum class Befund { GUT, FEHLT, FALSCHER_TYP };

// Accepts only a non-const pointer, because the readers later cast to exactly Typ*; a const Typ*
// counts as FALSCHER_TYP, a null Typ* as FEHLT.
template <class Typ>
Befund pruefeZeiger(const any& parameter) {
    if (const auto* zeiger = any_cast<Typ*>(&parameter)) {
        return *zeiger == nullptr ? Befund::FEHLT : Befund::GUT;
    }
    return parameter.empty() ? Befund::FEHLT : Befund::FALSCHER_TYP;
}

Befund pruefeWerte(const any& parameter) {
    if (const auto* werte = any_cast<WerteJeAdresse>(&parameter)) {
        // leseWerte dereferences each key, so a map with a null key is turned down here. A map
        // without entries is accepted.
        return werte->contains(nullptr) ? Befund::FALSCHER_TYP : Befund::GUT;
    }
    return parameter.empty() ? Befund::FEHLT : Befund::FALSCHER_TYP;
}

// Tests whether the optional is filled, not the pointer in it, so a null IDefdatenSteuernummer* is
// GUT and only an empty any is FEHLT.
Befund pruefeDefdaten(const any& parameter) {
    if (leseZeiger<IDefdatenSteuernummer>(parameter)) {
        return Befund::GUT;
    }
    return parameter.empty() ? Befund::FEHLT : Befund::FALSCHER_TYP;
}

// Never answers FEHLT: an empty any is FALSCHER_TYP too. ZIELFELDER depends on this, since its
// third place has no text for a missing value.
Befund pruefeLogger(const any& parameter) {
    return leseZeiger<ILogger>(parameter) ? Befund::GUT : Befund::FALSCHER_TYP;
}

/// One place in a parameter list, with its two complaints.
struct Stelle {
    Befund (*pruefe)(const any&);
    const char* fehlt;
    const char* falscherTyp;
};

constexpr const char* QUELLFELDER_FEHLEN =
    "Der erste zusätzlich zum Schlüssel übergebene Parameter muss die Quellfelder enthalten und darf nicht empty sein."_l9;
constexpr const char* PARAMETER_FEHLT = "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9;
constexpr const char* KEINE_WERTE =
    "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9;
constexpr const char* KEINE_DATEN =
    "Der erste zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDaten* sein."_l9;

constexpr Stelle EINFUELLDATEN[] = {
    {pruefeWerte, QUELLFELDER_FEHLEN, KEINE_WERTE},
    {pruefeWerte,
     "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss die Zielfelder enthalten und darf nicht empty sein."_l9,
     KEINE_WERTE},
};

constexpr Stelle ZIELFELDER[] = {
    {pruefeZeiger<IDaten>, QUELLFELDER_FEHLEN, KEINE_DATEN},
    {pruefeZeiger<IErgebnis>,
     "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss eine Instanz von IErgebnis enthalten und darf nicht null sein."_l9,
     "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IErgebnis* sein."_l9},
    {pruefeLogger, nullptr,
     "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ const ILogger* sein."_l9},
};

// The second place is checked for type and null like the others, although leseVorjahrParameter
// passes over it.
constexpr Stelle VORJAHR[] = {
    {pruefeZeiger<IDaten>, PARAMETER_FEHLT, KEINE_DATEN},
    {pruefeZeiger<WerteJeAdresse>, PARAMETER_FEHLT,
     "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9},
    {pruefeDefdaten, PARAMETER_FEHLT,
     "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer* sein."_l9},
    {pruefeZeiger<WerteJeAdresse>, PARAMETER_FEHLT,
     "Der vierte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9},
};

constexpr Stelle UEBERNAHME[] = {
    {pruefeZeiger<IDaten>, PARAMETER_FEHLT, KEINE_DATEN},
    {pruefeDefdaten, PARAMETER_FEHLT,
     "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer sein."_l9},
    {pruefeZeiger<WerteJeAdresse>, PARAMETER_FEHLT,
     "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9},
};

/// `anzahlText` ends the complaint about the count. The last `optionale` places may be left out.
void pruefeParameter(const std::vector<any>& parameter, std::span<const Stelle> stellen, const char* anzahlText,
                     std::size_t optionale = 0) {
    // With three places and one optional, 2 and 3 parameters pass, while 1 fails as 1 + 1 < 3. The
    // upper bound also keeps stellen[i] below within the table.
    if (parameter.size() > stellen.size() || parameter.size() + optionale < stellen.size()) {
        throw std::runtime_error(std::string("Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_l9) +
                                 anzahlText);
    }
    // Two passes over the list make a missing value win over a wrong type further ahead: with a
    // mistyped first and an empty second parameter, the message is about the second.
    for (const Befund mangel : {Befund::FEHLT, Befund::FALSCHER_TYP}) {
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            if (stellen[i].pruefe(parameter[i]) == mangel) {
                throw std::runtime_error(mangel == Befund::FEHLT ? stellen[i].fehlt : stellen[i].falscherTyp);
            }
        }
    }
}

/// Of two equal identifiers, the one at the lower address keeps its value.
WerteJeIdentifier leseWerte(const any& parameter) {
    WerteJeIdentifier werte;
    for (const auto& [id, wert] : any_cast<const WerteJeAdresse&>(parameter)) {
        // The source map tells keys apart by address, so two objects with equal identifiers are
        // two entries there and one here; try_emplace does not overwrite.
        werte.try_emplace(IdentifierImpl(*id), wert);
    }
    return werte;
}

UebernahmeParameter leseUebernahme(const any& daten, const any& defdaten, const any& abgelehnte) {
    // value() cannot throw once pruefeDefdaten has passed, and a null pointer goes through as
    // null.
    return {any_cast<IDaten*>(daten), leseZeiger<IDefdatenSteuernummer>(defdaten).value(),
            any_cast<WerteJeAdresse*>(abgelehnte)};
}

}  // namespace

EinfuellParameter leseEinfuellParameter(const std::vector<any>& parameter) {
    pruefeParameter(parameter, EINFUELLDATEN, "2 sein");
    return {leseWerte(parameter[0]), leseWerte(parameter[1])};
}

ZielFelderParameter leseZielFelderParameter(const std::vector<any>& parameter) {
    pruefeParameter(parameter, ZIELFELDER, "zwei oder drei sein.", 1);
    const ILogger* logger = parameter.size() > 2 ? leseZeiger<ILogger>(parameter[2]).value() : nullptr;
    // A logger is handed over to be written to, also by callers who hold it as const.
    return {any_cast<IDaten*>(parameter[0]), any_cast<IErgebnis*>(parameter[1]), const_cast<ILogger*>(logger)};
}

UebernahmeParameter leseUebernahmeParameter(const std::vector<any>& parameter) {
    pruefeParameter(parameter, UEBERNAHME, "3 sein.");
    return leseUebernahme(parameter[0], parameter[1], parameter[2]);
}

UebernahmeParameter leseVorjahrParameter(const std::vector<any>& parameter) {
    pruefeParameter(parameter, VORJAHR, "4 sein");
    // Index 1 is skipped, so places 0, 2 and 3 fill the struct that leseUebernahmeParameter fills
    // from 0, 1 and 2.
    return leseUebernahme(parameter[0], parameter[2], parameter[3]);
}

}  // namespace mirdakrules_25_0
