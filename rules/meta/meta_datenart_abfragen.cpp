// The keyed queries of the meta model.

#include <stdexcept>
#include <utility>

#include "rules/meta/abfragen.h"
#include "rules/meta/datenart_eigenschaften.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_regel.h"
#include "rules/meta/pflicht_pruefung.h"
#include "rules/transfer/zuordnungs_helfer.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

using Parameter = std::vector<boost::any>;

// The cast to the interface matters: an any holding a `const MetaFeld*` would fail the caller's
// cast to `const IMetaFeld*`.
boost::any sucheFeld(const MetaDatenartVZApp& modell, const std::string& nameOderPfad) {
    return static_cast<const IMetaFeld*>(modell.findeFeld(nameOderPfad));
}

boost::any sucheFeldNachName(const MetaDatenartVZApp& modell, const std::string& name) {
    return static_cast<const IMetaFeld*>(modell.getFeldNachUniqueName(name));
}

boost::any sucheContainer(const MetaDatenartVZApp& modell, const std::string& pfad) {
    return static_cast<const IMetaContainer*>(modell.getContainerNachPfad(pfad));
}

// The path is tried first, so a text that is the path of one rule and the name of another finds
// the rule with that path.
boost::any sucheRegel(const MetaDatenartVZApp& modell, const std::string& pfadOderName) {
    const IMetaRegel* regel = modell.getRegelNachPfad(pfadOderName);
    return regel != nullptr ? regel : modell.getRegelNachName(pfadOderName);
}

/// A query for an entity by one text. An unknown text is answered with a null pointer, not with an empty value.
struct Suche {
    std::string_view schluessel;
    // The spelled-out name of the key constant, for the message with which getWert refuses the
    // key.
    std::string_view konstante;
    // The expected type, as it appears in the message about a parameter of the wrong type.
    std::string_view erwartet;
    boost::any (*suche)(const MetaDatenartVZApp&, const std::string&);
};

// An entry here has two effects: getWertParams answers the key, and getWert refuses it.
constexpr Suche SUCHEN[] = {
    {KEY_MetaFeld, "KEY_MetaFeld", "std::string als Feldpfad", sucheFeld},
    {KEY_MetaFeldUnique, "KEY_MetaFeldUnique", "std::string als UniqueName", sucheFeldNachName},
    {KEY_MetaContainer, "KEY_MetaContainer", "std::string als Pfadname", sucheContainer},
    {KEY_MetaRegel, "KEY_MetaRegel", "std::string als Regelpfad", sucheRegel},
};

const Suche* findeSuche(std::string_view schluessel) {
    for (const Suche& suche : SUCHEN) {
        if (suche.schluessel == schluessel) {
            return &suche;
        }
    }
    return nullptr;
}

boost::any getFelderNachName(const MetaDatenartVZApp& modell) {
    // Callers must cast to exactly this map type, with interface pointers as values.
    std::map<std::string, const IMetaFeld*> felder;
    for (const MetaFeld& feld : modell.getFelder()) {
        felder[feld.getUniqueName()] = &feld;
    }
    return felder;
}

// Throws bad_any_cast when the parameter holds another type, and passes on what
// normalisiereIdentifier throws for a null pointer or an unknown field.
IdentifierWerte getMenge(const MetaDatenartVZApp& modell, const boost::any& parameter) {
    return normalisiereIdentifier(boost::any_cast<const IdentifierMenge&>(parameter), *modell.getMetaDataValidierung());
}

/// Whatever is wrong with the question, the answer is the empty value.
boost::any beantwortePflichtFelder(const MetaDatenartVZApp& modell, const Parameter& parameter) {
    // This also covers a missing parameter, for which at(0) throws. Parameters after the first are
    // ignored.
    try {
        const IdentifierWerte menge = getMenge(modell, parameter.at(0));
        // An empty set, or one that spans two sub-areas, gets no answer.
        if (!istEinheitlicheInstanz(menge)) {
            return {};
        }
        // The computed set carries unique names; it goes back as new identifiers named by path,
        // which the caller deletes.
        return alsPfadIdentifier(PflichtPruefung(modell).berechnePflichtfelder(menge),
                                 *modell.getMetaDataValidierung());
    } catch (const std::exception&) {
        return {};
    }
}

/// Callers get the one text for every fault but an unknown field.
boost::any beantwortePflichtmengenPruefung(const MetaDatenartVZApp& modell, const Parameter& parameter) {
    constexpr const char* FALSCHE_PARAMETER =
        "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein";
    if (parameter.size() != 2) {
        throw std::runtime_error(FALSCHE_PARAMETER);
    }
    // A wrong type or a null pointer in either set surfaces as an exception in here and is
    // reported with the same text as a wrong count.
    try {
        const IdentifierWerte menge = getMenge(modell, parameter[0]);
        const IdentifierWerte teilmenge = getMenge(modell, parameter[1]);
        // The second set must be covered by the first. If it is not, or if a set is empty or mixes
        // sub-areas, the answer is an empty value, which callers must tell apart from the bool
        // false.
        if (!istEinheitlicheInstanz(menge) || !istEinheitlicheInstanz(teilmenge) ||
            !deckt(menge, teilmenge, *modell.getMetaDataValidierung())) {
            return {};
        }
        // The answer is a bool inside the any.
        return PflichtPruefung(modell).istPflichtmengeErfuellt(menge, teilmenge);
    } catch (const std::invalid_argument&) {
        // This handler must stand before the general one, which would otherwise replace the
        // message that names the unknown field.
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error(FALSCHE_PARAMETER);
    }
}

}  // namespace

// Sources are asked in a fixed order: the field map, the descriptor's properties, then the stored
// properties, which get whatever key is left. Keys that need a parameter are refused before that.
boost::any MetaDatenartVZApp::getWert(std::string_view schluessel) const {
    if (const Suche* suche = findeSuche(schluessel)) {
        throw std::runtime_error("Für den Schlüssel '"_l9 + std::string(suche->konstante) +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    // Only a guard; the value itself still comes from the sources below.
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(schluessel);
    }
    if (schluessel == KEY_Felder) {
        return getFelderNachName(*this);
    }
    if (std::optional<boost::any> wert = getEigenschaft(beschreibung_, schluessel)) {
        return std::move(*wert);
    }
    return eigenschaften_.getWert(schluessel);
}

// Handles the keys that take parameters and leaves the rest to getWert.
boost::any MetaDatenartVZApp::getWertParams(std::string_view schluessel, const Parameter& parameter) const {
    if (const Suche* suche = findeSuche(schluessel)) {
        return suche->suche(*this, getEinzigenParameter<std::string>(parameter, suche->erwartet));
    }
    // With a parameter this key looks up one field by unique name. Without one it falls through to
    // getWert, which returns the map of all fields.
    if (schluessel == KEY_Felder && !parameter.empty()) {
        // Comes first so that two parameters are reported as "at most 1"; the next call would
        // demand exactly 1.
        pruefeHoechstensEinParameter(parameter);
        return sucheFeldNachName(*this, getEinzigenParameter<std::string>(parameter, "std::string als Feldnamen"));
    }
    if (schluessel == KEY_PflichtFelder) {
        return beantwortePflichtFelder(*this, parameter);
    }
    if (schluessel == KEY_PflichtmengenPruefung) {
        return beantwortePflichtmengenPruefung(*this, parameter);
    }
    // An optional that holds an empty any is still an answer and ends the search here.
    if (std::optional<boost::any> antwort = beantworteUebernahme(schluessel, parameter)) {
        return std::move(*antwort);
    }
    // For the remaining keys the parameters are dropped without a message.
    return getWert(schluessel);
}

// No optional value means that the key is not one of the four handled here.
std::optional<boost::any> MetaDatenartVZApp::beantworteUebernahme(std::string_view schluessel,
                                                                  const Parameter& parameter) const {
    const ZuordnungsHelfer& helfer = getZuordnungsHelfer();
    if (schluessel == KEY_EinfuelldatenAusVorjahr) {
        return alsAntwort(helfer.getEinfuelldatenAusVorjahr(*this, parameter));
    }
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return alsAntwort(helfer.getDatenuebernahmeInnerhalbVonVZ(*this, parameter));
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // Must precede the next line, which dereferences `quellMetadaten_`.
        pruefeQuelldatenart(schluessel);
        return alsAntwort(helfer.getZuordnungEinfuelldaten(*quellMetadaten_, parameter));
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuelldatenart(schluessel);
        // Filled by the helper and handed out only if it returns true; otherwise the answer is an
        // empty value.
        std::set<const IIdentifier*> felder;
        const bool beantwortet = helfer.getZuordnungBenoetigteZielFelder(*quellMetadaten_, parameter, felder);
        return beantwortet ? boost::any(std::move(felder)) : boost::any();
    }
    return std::nullopt;
}

void MetaDatenartVZApp::pruefeQuelldatenart(std::string_view schluessel) const {
    // Both conditions must hold: the data type is a source of pre-filled data, and the source
    // metadata has been set.
    if (!rondModus_ || quellMetadaten_ == nullptr) {
        throw std::runtime_error(
            "Der Schlüssel '"_l9 + std::string(schluessel) +
            "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9);
    }
}

}  // namespace mirdakrules_25_0
