/*
 * Answers two questions: which fields a set of identifiers makes mandatory, and whether a subset
 * satisfies what a set asks for. Both reduce the set to a context of form, running number and
 * instance number, which selects the fields and rules to look at. The model supplies the marked
 * fields and the local rules by kind. The rules do the pattern matching themselves, and this class
 * decides which kinds are asked, in what order, and how their results combine.
 */
#include "rules/meta/pflicht_pruefung.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules/meta/meta_funktionen.h"
#include "rules/meta/meta_lokale_pflicht_info.h"

namespace mirdakrules_25_0 {

namespace {

// Serves as the wildcard in patterns and also as the context's number when the members of a set
// have different ones.
constexpr int JEDE_NUMMER = 0;

// The running form number is the first index. The test is needed because front() on an empty
// vector is undefined.
int getLaufendeNummer(const IIdentifier& id) {
    if (id.getIndizes().empty()) {
        throw std::out_of_range(UNGUELTIGER_INDEX);
    }
    return id.getIndizes().front();
}

/// What the identifiers of a set have in common.
struct PflichtKontext {
    /// Nothing unless all lie on one form.
    std::optional<std::string> vordruck;
    int laufendeNummer = JEDE_NUMMER;
    int instanznummer = OHNE_UNTERSACHBEREICH;
};

// Members on one form with running numbers 1 and 2 give that form and number 0; if all have number
// 3, the context keeps 3. An empty set has no form and so leads to the global fields.
PflichtKontext bestimmeKontext(const IdentifierWerte& menge, const MetaDatenartVZApp& modell) {
    PflichtKontext kontext;
    std::set<std::string> vordrucke;
    std::set<int> laufendeNummern;
    for (const IdentifierImpl& id : menge) {
        vordrucke.insert(modell.getVordruckName(id));
        laufendeNummern.insert(getLaufendeNummer(id));
        // If members have different instance numbers, the last one visited wins.
        if (id.getInstanznummer() != OHNE_UNTERSACHBEREICH) {
            kontext.instanznummer = id.getInstanznummer();
        }
    }
    if (vordrucke.size() == 1) {
        kontext.vordruck = *vordrucke.begin();
    }
    if (laufendeNummern.size() == 1) {
        kontext.laufendeNummer = *laufendeNummern.begin();
    }
    return kontext;
}

/// The pattern for every value of a field under one running form number. A field without a level would still get the
/// number, as its only index.
IdentifierImpl bildeMuster(const MetaFeld& feld, int laufendeNummer, int instanz) {
    // With 3 levels and running number 2 the indices are {2, 0, 0}; without a level they are {2}.
    std::vector<int> indizes(std::max<std::size_t>(feld.getAnzahlEbenen(), 1), 0);
    indizes.front() = laufendeNummer;
    return {feld.getUniqueName(), indizes, instanz};
}

}  // namespace

IdentifierWerte PflichtPruefung::berechnePflichtfelder(const IdentifierWerte& menge) const {
    const PflichtKontext kontext = bestimmeKontext(menge, modell_);
    IdentifierWerte pflicht = kontext.vordruck ? getVordruckPflichtIdentifier(*kontext.vordruck, kontext.laufendeNummer,
                                                                              kontext.instanznummer)
                                               : getGlobalePflichtIdentifier();
    // The rules are tried on the given set, not on the growing result, so one rule's additions do
    // not trigger another.
    for (const MetaLokalePflichtInfo& regel : modell_.getLokalePflichtInfos(KEY_AdditivPflichtfeld)) {
        regel.ergaenzeBedingungen(menge, kontext.instanznummer, pflicht);
    }
    return pflicht;
}

bool PflichtPruefung::istPflichtmengeErfuellt(const IdentifierWerte& menge, const IdentifierWerte& teilmenge) const {
    const IMetaDataValidierung& meta = *modell_.getMetaDataValidierung();
    // These three tests need no context. The first one that succeeds ends the check.
    if (deckt(teilmenge, menge, meta) || enthaeltGlobalesPflichtfeld(teilmenge) ||
        istAdditivePflichtmengeErfuellt(teilmenge)) {
        return true;
    }
    // The context comes from the full set, because its form is the one to be satisfied. The subset
    // is then tested against that form.
    const PflichtKontext kontext = bestimmeKontext(menge, modell_);
    if (kontext.vordruck && (istVordruckPflichtmengeErfuellt(teilmenge, *kontext.vordruck) ||
                             istVordruckPflichtfeldErfuellt(teilmenge, *kontext.vordruck))) {
        return true;
    }
    // Starts empty and gathers the supplements of both additive kinds, so several rules together
    // can cover the set. The subset's own members are not copied in.
    IdentifierWerte ergaenzt;
    ergaenzeAdditivePflichtfelder(teilmenge, kontext.instanznummer, ergaenzt);
    ergaenzeAdditivePflichtmengen(teilmenge, kontext.instanznummer, ergaenzt);
    return deckt(ergaenzt, menge, meta);
}

IdentifierWerte PflichtPruefung::getGlobalePflichtIdentifier() const {
    IdentifierWerte pflicht;
    for (const MetaFeld& feld : modell_.getFelder()) {
        if (!feld.istGlobalesPflichtfeld()) {
            continue;
        }
        // Also for these fields it is the form's list that gives the running numbers.
        for (const int nummer : feld.getVordruckPflichtfeldListe()) {
            pflicht.insert(bildeMuster(feld, nummer, OHNE_UNTERSACHBEREICH));
        }
    }
    return pflicht;
}

// Take a field with the list {0, 2}. Number 0 yields patterns for 0 and 2. Number 2 matches both
// entries, which give the same pattern. Number 3 matches just the 0 and yields a pattern for 3.
IdentifierWerte PflichtPruefung::getVordruckPflichtIdentifier(const std::string& vordruck, int laufendeNummer,
                                                              int instanz) const {
    IdentifierWerte pflicht;
    for (const MetaFeld& feld : modell_.getFelder()) {
        if (feld.getFormularName() != vordruck) {
            continue;
        }
        for (const int nummer : feld.getVordruckPflichtfeldListe()) {
            if (laufendeNummer == JEDE_NUMMER) {
                pflicht.insert(bildeMuster(feld, nummer, instanz));
            } else if (nummer == JEDE_NUMMER || nummer == laufendeNummer) {
                pflicht.insert(bildeMuster(feld, laufendeNummer, instanz));
            }
        }
    }
    return pflicht;
}

// Only name, first index and last index count; levels in between and the instance number are
// ignored. The pattern {2, 0, 0} thus matches {2, 7, 0} but not {2, 0, 5}.
bool PflichtPruefung::enthaeltGlobalesPflichtfeld(const IdentifierWerte& menge) const {
    // The indices are compared as they stand: here a 0 is no wildcard.
    return std::ranges::any_of(getGlobalePflichtIdentifier(), [&](const IdentifierImpl& pflicht) {
        return std::ranges::any_of(menge, [&](const IdentifierImpl& id) {
            return getLaufendeNummer(id) == getLaufendeNummer(pflicht) &&
                   getLetzterIndex(id) == getLetzterIndex(pflicht) && id.getName() == pflicht.getName();
        });
    });
}

// Rules with supplements are passed over here; they take effect in ergaenzeAdditivePflichtmengen.
bool PflichtPruefung::istAdditivePflichtmengeErfuellt(const IdentifierWerte& menge) const {
    return std::ranges::any_of(modell_.getLokalePflichtInfos(KEY_AdditivPflichtmenge), [&](const auto& regel) {
        return regel.istEigenstaendigeMenge() && regel.istMengeErfuellt(menge, OHNE_UNTERSACHBEREICH);
    });
}

// The instance number is taken from the set under test, not from the context of the full set.
bool PflichtPruefung::istVordruckPflichtfeldErfuellt(const IdentifierWerte& menge, const std::string& vordruck) const {
    return std::ranges::any_of(modell_.getLokalePflichtInfos(KEY_VordruckPflichtfeld), [&](const auto& regel) {
        return regel.istVordruckFeldErfuellt(menge, vordruck, getErsteInstanznummer(menge));
    });
}

// The form is compared here because istMengeErfuellt does not receive it. The comparison comes
// first and spares the matching for rules of other forms.
bool PflichtPruefung::istVordruckPflichtmengeErfuellt(const IdentifierWerte& menge, const std::string& vordruck) const {
    return std::ranges::any_of(modell_.getLokalePflichtInfos(KEY_VordruckPflichtmenge), [&](const auto& regel) {
        return regel.getVordruck() == vordruck && regel.istMengeErfuellt(menge, getErsteInstanznummer(menge));
    });
}

void PflichtPruefung::ergaenzeAdditivePflichtfelder(const IdentifierWerte& menge, int instanz,
                                                    IdentifierWerte& ergebnis) const {
    for (const MetaLokalePflichtInfo& regel : modell_.getLokalePflichtInfos(KEY_AdditivPflichtfeld)) {
        regel.ergaenzeBeiUeberschneidung(menge, instanz, ergebnis);
    }
}

// Standalone rules are visited too, but they have no supplements to add.
void PflichtPruefung::ergaenzeAdditivePflichtmengen(const IdentifierWerte& menge, int instanz,
                                                    IdentifierWerte& ergebnis) const {
    for (const MetaLokalePflichtInfo& regel : modell_.getLokalePflichtInfos(KEY_AdditivPflichtmenge)) {
        regel.ergaenzeBeiAbdeckung(menge, instanz, ergebnis);
    }
}

}  // namespace mirdakrules_25_0
