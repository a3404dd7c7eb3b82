/*
 * Answers whether fields and forms are present, absent or partly filled. The list checks hand
 * leser_.suche a test for a single cell and read from the result whether a cell passed it. A cell
 * can be present, missing or neither, so "not present" and "missing" are different tests. Answers
 * that rest on something missing come out as uncertain rather than true. The checks for absent
 * forms and for gaps in their numbers report nothing while the index filter is active.
 */
#include <algorithm>

#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

// A cell that is neither present nor missing gives false, not uncertain.
Wahrheitswert BedingungsOperatorHelper::vorhandenStatus(const IIdentifier& feld) const {
    const Zelle zelle = leser_.lies(feld);
    return zelle.istVorhanden() ? Wahrheitswert::WAHR : unsicherWenn(zelle.fehlt());
}

// Searches for a counterexample, so no hit means true. A cell that is neither present nor missing
// counts as a counterexample too.
Wahrheitswert BedingungsOperatorHelper::sindAlleVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    const auto ohneWert = [](Zelle zelle) { return !zelle.istVorhanden(); };
    return wahrWenn(!leser_.suche(indizes, liste, Umfang::WieGeschrieben, ohneWert).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::istEinerVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    const auto mitWert = [](Zelle zelle) { return zelle.istVorhanden(); };
    return wahrWenn(leser_.suche(indizes, liste, Umfang::Daten, mitWert).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::istKeinerVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    // Stricter than looking for a value: a cell that is neither present nor missing also prevents
    // the answer "none".
    const auto nichtLeer = [](Zelle zelle) { return !zelle.fehlt(); };
    return unsicherWenn(!leser_.suche(indizes, liste, Umfang::OffeneDaten, nichtLeer).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::sindTeilweiseVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    bool einerVorhanden = false;
    bool einerFehlt = false;
    // The flags live outside the test and collect over the cells. The hit comes at the cell that
    // completes the mix, such as a missing one after a present one.
    const auto gemischt = [&](Zelle zelle) {
        einerVorhanden |= zelle.istVorhanden();
        einerFehlt |= zelle.fehlt();
        return einerVorhanden && einerFehlt;
    };
    return unsicherWenn(leser_.suche(indizes, liste, Umfang::WieGeschrieben, gemischt).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::istEinerNichtVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    const auto leer = [](Zelle zelle) { return zelle.fehlt(); };
    return unsicherWenn(leser_.suche(indizes, liste, Umfang::WieGeschrieben, leer).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::istMehrAlsEinerVorhanden(const Indizes& indizes, const FeldListe& liste) const {
    int anzahl = 0;
    // The && lets only present cells count. For present, missing, present the counter goes to 1,
    // stays there and reaches 2, which is the hit. This needs a search that shows each cell only
    // once.
    const auto zweiterWert = [&](Zelle zelle) { return zelle.istVorhanden() && ++anzahl > 1; };
    return wahrWenn(leser_.suche(indizes, liste, Umfang::Daten, zweiterWert).gefunden);
}

// No value at all gives uncertain, exactly one gives false, and two or more give true.
Wahrheitswert BedingungsOperatorHelper::istNichtGenauEinerVorhanden(const Indizes& indizes,
                                                                    const FeldListe& liste) const {
    return istWahr(istKeinerVorhanden(indizes, liste)) ? Wahrheitswert::UNSICHER
                                                       : istMehrAlsEinerVorhanden(indizes, liste);
}

// usb 0 asks across all Untersachbereiche, lfdNr 0 for any number at all. With the numbers {1, 3},
// 0 gives true and 2 gives false. The binary search needs them in ascending order.
Wahrheitswert BedingungsOperatorHelper::istFormularVorhanden(std::string_view formular, int lfdNr, int usb) const {
    const MetaContainer* vordruck = meta_->getModell().findeFormular(formular);
    if (!vordruck) {
        return Wahrheitswert::FALSCH;
    }
    const std::span<const int> nummern =
        usb == 0 ? zustand_->getAlleLaufendenNummern(*vordruck) : zustand_->getLaufendeNummern(*vordruck, usb);
    return wahrWenn(lfdNr == 0 ? !nummern.empty() : std::ranges::binary_search(nummern, lfdNr));
}

// A form that the model does not know counts as absent here, as istFormularVorhanden gives false
// for it.
Wahrheitswert BedingungsOperatorHelper::istFormularNichtVorhanden(std::string_view formular, int lfdNr, int usb) const {
    return unsicherWenn(!leser_.istFilterAktiv() && !istWahr(istFormularVorhanden(formular, lfdNr, usb)));
}

Wahrheitswert BedingungsOperatorHelper::hatLueckeInLaufendenNummern(std::string_view formular, int /*lfdNr*/,
                                                                    int usb) const {
    const MetaContainer* vordruck = meta_->getModell().findeFormular(formular);
    if (!vordruck || leser_.istFilterAktiv()) {
        return Wahrheitswert::FALSCH;
    }
    const std::span<const int> nummern = zustand_->getLaufendeNummern(*vordruck, usb);
    // Relies on ascending, distinct numbers from 1 upwards. {1, 2, 3} ends in 3 and has 3 entries;
    // {1, 3} ends in 3 but has 2, so there is a gap. The test for empty comes first because back()
    // needs an element.
    return unsicherWenn(!nummern.empty() && nummern.back() != std::ssize(nummern));
}

Wahrheitswert BedingungsOperatorHelper::pruefeApplikationsbedingung(const std::string& name,
                                                                    const IIdentifier& feld) const {
    // Comes straight from zustand_, so unlike in getBerichtsIdentifier of this class, the instance
    // number of feld is not put back.
    const IdentifierImpl bericht = zustand_->getBerichtsIdentifier(feld);
    IApplikationsBed* bedingung = zustand_->getApplikationsBedingung(name);
    // The call throws, so bedingung is not null further down.
    if (!bedingung) {
        werfeValidatorException("Fehler für Applikation <"_l9 + meta_->getAnwendung() + "> Datenart <" +
                                meta_->getDatenart() + "> VeranlagungsJahr <" + meta_->getVZ() +
                                ">: Applikationsbedingung '" + name + "' für Regel '"_l9 + aktuelleRegel_ + "' fehlt");
    }
    // Passed while no filter is active, so that the condition then gets no fields of a partial
    // check.
    const IdentifierMenge keine;
    return wahrWenn(bedingung->evaluate(zustand_->getDaten(), bericht,
                                        leser_.istFilterAktiv() ? zustand_->getTeilpruefungsFelder() : keine,
                                        zustand_->getIdentifierListe(), logger_->getLogger()));
}

}  // namespace mirdakrules_25_0
