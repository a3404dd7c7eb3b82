/*
 * Answers the transfer queries with methods that keep no state of their own. Filling in checks the
 * source and target values, picks the definitions by the names of the source fields and runs one
 * execution for each. Asking for the target fields validates the data first and then collects
 * fields from the definitions picked in the same way. Both takeovers within a data type share one
 * path, which returns each value unchanged or puts it into the caller's map of rejected values.
 */
#include "rules/transfer/zuordnungs_helfer.h"

#include <algorithm>
#include <utility>

#include "rules/api/daten.h"
#include "rules/api/mr_validator.h"
#include "rules/api/validierungs_modus.h"
#include "rules/meta/quellwerte.h"
#include "rules/transfer/rond_ergebnis_impl.h"
#include "rules/transfer/rond_logger_impl.h"
#include "rules/transfer/zuordnungs_ausfuehrung.h"
#include "rules/transfer/zuordnungs_parameter.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

/// The group of every value that is taken over.
constexpr int EINZIGE_GRUPPE = 1;

std::set<std::string> getFeldnamen(const WerteJeIdentifier& werte) {
    std::set<std::string> namen;
    for (const auto& [id, wert] : werte) {
        namen.insert(id.getName());
    }
    return namen;
}

std::set<std::string> getFeldnamen(IDaten& daten) {
    std::set<std::string> namen;
    // `hasNext` tells whether there is a current value, so the step comes after reading; stepping
    // first would skip the first value.
    for (const auto iterator = daten.getIterator(); iterator->hasNext(); iterator->next()) {
        namen.insert(iterator->getIdentifier().getName());
    }
    return namen;
}

std::vector<const ZuordnungsDefinition*> getAnwendbareDefinitionen(IZuordnungsQuelle& quelle,
                                                                   const std::set<std::string>& feldnamen) {
    std::vector<const ZuordnungsDefinition*> definitionen = quelle.getZuordnungsDefinitionen();
    // Only the local list of pointers is shortened; the definitions themselves are not touched.
    std::erase_if(definitionen, [&](const auto* definition) { return !definition->istAnwendbar(feldnamen); });
    return definitionen;
}

void validiereQuelldaten(IMRValidator& validator, const ZielFelderParameter& anfrage) {
    // The wrapper is built around the caller's sink, in which `getZuordnungBenoetigteZielFelder`
    // afterwards counts the errors.
    RondErgebnisImpl ergebnis(*anfrage.ergebnis);
    RondLoggerImpl logger(anfrage.logger);
    const ValidierungsModus modus = standardModus();
    validator.checkAll(anfrage.daten, leereApplikationsBedingungen(), &ergebnis, &modus, &logger);
}

/// Whether the field has that sub-area and those indices.
bool hatPlatz(const MetaFeld& feld, const IIdentifier& id) {
    const auto reichtBis = [](int index, int maximum) { return index >= 1 && index <= maximum; };
    const int usb = id.getInstanznummer();
    // A field without sub-areas accepts only the mark for none. The indices must also match in
    // number: with the maxima {3, 5}, the indices {3, 5} fit, while {4, 1}, {0, 1} and {3} do not.
    return (feld.hatUSB() ? reichtBis(usb, feld.getMaxUSB()) : usb == OHNE_UNTERSACHBEREICH) &&
           std::ranges::equal(id.getIndizes(), feld.getMaxIndizes(), reichtBis);
}

std::unique_ptr<const IMetaZuordnung> ordneSichSelbstZu(const IIdentifier& id, std::string wert) {
    IdentifierListe feld{IdentifierImpl(id)};
    std::vector<Zielwert> ziel;
    // Source and target are the same field, so it is copied here before the original is moved into
    // the result.
    ziel.push_back({feld, std::move(wert)});
    return std::make_unique<MetaZuordnung>(std::move(feld), std::move(ziel), false, EINZIGE_GRUPPE);
}

std::vector<Zuordnungen> uebernimm(const IMetaDatenartVZApp& meta, const UebernahmeParameter& anfrage) {
    std::vector<Zuordnungen> ergebnisse;
    for (const auto iterator = anfrage.daten->getIterator(); iterator->hasNext(); iterator->next()) {
        const IIdentifier& id = iterator->getIdentifier();
        std::string wert(iterator->getWert());
        const MetaFeld* feld = meta.findeFeld(id.getName());
        // The order matters: an unknown name must be caught before the field is dereferenced. An
        // unknown field, a place out of range and an unacceptable value all lead to rejection, not
        // to an exception.
        if (feld != nullptr && hatPlatz(*feld, id) && nimmtWertAn(*feld, wert, anfrage.defdaten)) {
            ergebnisse.emplace_back().push_back(ordneSichSelbstZu(id, std::move(wert)));
        } else {
            // The map keeps the pointer beyond this loop, hence the lasting identifier of the data
            // and not the one from the iterator. An entry that the map already has under this key
            // is not overwritten.
            anfrage.abgelehnte->try_emplace(&anfrage.daten->getBleibendenIdentifier(id), std::move(wert));
        }
    }
    return ergebnisse;
}

}  // namespace

std::vector<Zuordnungen> ZuordnungsHelfer::getZuordnungEinfuelldaten(IZuordnungsQuelle& quelle,
                                                                     const Parameter& parameter) const {
    const auto [quellwerte, zielwerte] = leseEinfuellParameter(parameter);
    const IMetaDatenartVZApp* quellMeta = quelle.getMeta();
    pruefeQuellwerte(quellwerte, quellMeta);
    // The target metadata hang on those of the source. The cast needs exactly this pointer type,
    // including its const, and otherwise throws. Both checks come before the first definition
    // runs, so a bad value leaves no partial result.
    pruefeQuellwerte(zielwerte, boost::any_cast<const IMetaDatenartVZApp*>(quellMeta->getWert(KEY_ZielDatenart)));

    std::vector<Zuordnungen> ergebnisse;
    for (const ZuordnungsDefinition* definition : getAnwendbareDefinitionen(quelle, getFeldnamen(quellwerte))) {
        Zuordnungen zuordnungen;
        if (const auto ausfuehrung = definition->erzeugeAusfuehrung(quellwerte, zielwerte, quelle)) {
            ausfuehrung->fuehreAus(quellwerte, zuordnungen);
        }
        // An execution may end without results, and a definition may get no execution at all.
        // Neither leaves an empty list behind.
        if (!zuordnungen.empty()) {
            ergebnisse.push_back(std::move(zuordnungen));
        }
    }
    return ergebnisse;
}

bool ZuordnungsHelfer::getZuordnungBenoetigteZielFelder(IZuordnungsQuelle& quelle, const Parameter& parameter,
                                                        std::set<const IIdentifier*>& zielFelder) const {
    const ZielFelderParameter anfrage = leseZielFelderParameter(parameter);
    validiereQuelldaten(*quelle.getValidator(), anfrage);
    if (anfrage.ergebnis->getAnzahl(WERT_FEHLER) > 0) {
        // The target fields are unchanged here, and no definition has been looked at. The caller
        // has to ask the sink to tell this case from a definition that applies.
        return true;
    }

    // The caller's set holds pointers, so equal identifiers from two definitions could both get
    // in. Copies compared by value prevent that and also respect what the set held before.
    std::set<IdentifierImpl> enthaltene;
    for (const IIdentifier* feld : zielFelder) {
        enthaltene.emplace(*feld);
    }
    const auto definitionen = getAnwendbareDefinitionen(quelle, getFeldnamen(*anfrage.daten));
    for (const ZuordnungsDefinition* definition : definitionen) {
        for (const IdentifierImpl& feld : definition->getBenoetigteZielFelder()) {
            if (enthaltene.insert(feld).second) {
                // The address leads into the definition's own list, so the loops must go on using
                // references; a copy would leave a dangling pointer.
                zielFelder.insert(&feld);
            }
        }
    }
    // Depends on the definitions alone, so it is true even when every needed field was in the set
    // already.
    return !definitionen.empty();
}

std::vector<Zuordnungen> ZuordnungsHelfer::getDatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta,
                                                                            const Parameter& parameter) const {
    return uebernimm(meta, leseUebernahmeParameter(parameter));
}

std::vector<Zuordnungen> ZuordnungsHelfer::getEinfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta,
                                                                      const Parameter& parameter) const {
    return uebernimm(meta, leseVorjahrParameter(parameter));
}

const ZuordnungsHelfer& getZuordnungsHelfer() {
    // One shared instance is enough, as the class has no data members.
    static constexpr ZuordnungsHelfer HELFER;
    return HELFER;
}

bool istZuordnungsSchluessel(std::string_view schluessel) {
    // Built once, at the first call. The separator keeps a match from running across the end of
    // one key into the next, unless the text searched for contains it.
    static const std::string alle =
        joinChar({KEY_MetaFeld, KEY_ZielDatenart, KEY_QuellDatenarten, KEY_ZuordnungEinfuelldaten,
                  KEY_ZuordnungBenoetigteZielFelder, KEY_ZuordnungReferenzierteQuellfelder},
                 '#');
    return alle.find(schluessel) != std::string::npos;
}

}  // namespace mirdakrules_25_0
