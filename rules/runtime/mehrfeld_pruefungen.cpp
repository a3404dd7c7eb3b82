/*
 * Tests that look at several fields or rows together: duplicates, overlaps, gaps, membership in
 * lists and equal rows. Most walk their cells through the search of FeldLeser, with a predicate
 * that collects values and stops at the first cell that settles the answer. A result that holds
 * only because a value is missing or a range was cut is weakened from true to uncertain. The row
 * tests instead read one cell for each reference and compare these rows entry by entry.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/api/defdaten_steuernummer.h"
#include "rules/api/validierungs_modus.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

// As numbers "007" and "7" are equal, as texts they are not.
bool sindGleich(std::string_view a, std::string_view b, bool alsZahlen) {
    return alsZahlen ? RationalNumber(a) == RationalNumber(b) : a == b;
}

bool enthaelt(const std::set<std::string>& werte, Zelle zelle, bool alsZahlen) {
    // Walks the whole set, because a lookup by key would compare texts and miss numbers that are
    // written differently.
    return std::ranges::any_of(werte,
                               [&](const auto& wert) { return sindGleich(wert, zelle.getWertText(), alsZahlen); });
}

Wahrheitswert unsicherFalls(bool offen, Wahrheitswert wert) {
    // Only WAHR is weakened. A test that has already failed cannot be rescued by values that come
    // later.
    return wert == Wahrheitswert::WAHR ? wahrOderUnsicher(offen) : wert;
}

/// Runs a test against the values of a list, which is uncertain if the list could hold more.
template <class Pruefung>
Wahrheitswert pruefeGegenListe(const FeldLeser& leser, const Indizes& indizes, const FeldListe& liste,
                               Pruefung pruefe) {
    std::set<std::string> werte;
    bool einerFehlt = false;
    // The predicate answers true for an unusable cell, so "found" means here that the list cannot
    // be used; the answer is then FALSCH and pruefe is not called. Missing cells only set a flag,
    // so it does no harm that the search may show several of them as one.
    const auto [unbrauchbar, gekuerzt] = leser.suche(indizes, liste, Umfang::OffeneDatenAlleZeilen, [&](Zelle zelle) {
        if (zelle.istVorhanden()) {
            werte.emplace(zelle.getWertText());
        }
        einerFehlt |= zelle.fehlt();
        return !zelle.istVerwendbar();
    });
    return unbrauchbar ? Wahrheitswert::FALSCH : unsicherFalls(einerFehlt || gekuerzt, pruefe(werte));
}

/// A cell for each reference of a list, at one position.
using Zeile = std::vector<Zelle>;

Zeile liesZeile(const FeldLeser& leser, const Indizes& indizes, const FeldListe& liste) {
    Zeile zeile;
    // Entry i belongs to reference i, missing cells included; the comparison of rows relies on
    // this. Of a range only the lower corner is read.
    for (const FeldReferenz& referenz : liste) {
        zeile.push_back(leser.liesUntereEcke(indizes, referenz));
    }
    return zeile;
}

// Missing and unusable cells are dropped and the rest moves up, so entry 1 need not stem from the
// second reference. Callers pass temporary rows, so the views must point to the text of the value
// and not into the row.
std::vector<std::string_view> getVorhandeneWerte(const Zeile& zeile) {
    std::vector<std::string_view> werte;
    for (const Zelle zelle : zeile) {
        if (zelle.istVorhanden()) {
            werte.push_back(zelle.getWertText());
        }
    }
    return werte;
}

bool sindGleich(const Zeile& a, const Zeile& b, const std::vector<bool>& alsZahlen) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Missing agrees only with missing. The loop runs over the first row, so both rows and
        // alsZahlen need one entry for each reference.
        if (a[i].fehlt() != b[i].fehlt() || !sindGleich(a[i].getWertText(), b[i].getWertText(), alsZahlen[i])) {
            return false;
        }
    }
    return true;
}

/// The positions of the data that agree with `indizes` before `ebene`.
IndexBereich getZeilenAb(const Indizes& indizes, std::size_t ebene, const ValidierungsZustand& zustand) {
    IndexBereich bereich(indizes, indizes);
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        const bool istZeile = i + 1 == indizes.size();
        // The rows are opened whatever ebene says. For {3, 1, 5} and ebene 1 the first position
        // stays 3, while the second and the rows run from 1 up to the maxima of the data.
        if (istZeile || i >= ebene) {
            bereich.setzeUntereGrenze(i, 1);
            bereich.setzeObereGrenze(i, istZeile ? zustand.getMaxZeilenIndex() : zustand.getMaxIndex(i));
        }
    }
    return bereich;
}

}  // namespace

Wahrheitswert BedingungsOperatorHelper::enthaeltDoppelteTexte(const Indizes& indizes, const FeldListe& liste) const {
    std::set<std::string_view> gesehen;
    const auto doppelt = [&](Zelle zelle) {
        // The insertion fails exactly when the text was seen before. Missing cells are left out,
        // or two of them would pass for a duplicate.
        return zelle.istVorhanden() && !gesehen.insert(zelle.getWertText()).second;
    };
    return wahrWenn(leser_.suche(indizes, liste, Umfang::Daten, doppelt).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::enthaeltDoppelteZahlen(const Indizes& indizes, const FeldListe& liste) const {
    std::set<QIMRationalNumber> gesehen;
    const auto doppelt = [&](Zelle zelle) {
        const QIMRationalNumber zahl = zelle.getZahl();
        // Invalid numbers are left out, so that two of them do not count as equal.
        return zelle.istVorhanden() && !zahl.isWertUngueltig() && !gesehen.insert(zahl).second;
    };
    return wahrWenn(leser_.suche(indizes, liste, Umfang::Daten, doppelt).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::ueberschneidenSichZeitraeume(const Indizes& indizes,
                                                                     const FeldListe& liste) const {
    std::vector<DatumBereich> gesehen;
    // The search goes reference by reference because the predicate needs the name to find the date
    // format. The periods seen so far are kept across the references, so periods of different
    // fields are compared as well.
    for (const FeldReferenz& referenz : liste) {
        const auto ueberschneidet = [&](Zelle zelle) {
            if (!zelle.istVorhanden()) {
                return false;
            }
            const DatumBereich zeitraum(getBereichsgrenze(referenz.getName(), zelle, true).getDatum(),
                                        getBereichsgrenze(referenz.getName(), zelle, false).getDatum());
            const bool trifft = zeitraum.ueberschneidetEinen(gesehen);
            // Added after the comparison, or the period would be compared with itself.
            gesehen.push_back(zeitraum);
            return trifft;
        };
        if (leser_.suche(indizes, referenz, Umfang::Daten, ueberschneidet).gefunden) {
            return Wahrheitswert::WAHR;
        }
    }
    return Wahrheitswert::FALSCH;
}

Wahrheitswert BedingungsOperatorHelper::zeilenNichtAufsteigend(const Indizes& indizes, const FeldListe& liste) const {
    if (logger_->isDebugEnabled()) {
        logger_->debug("zeilenNichtAufsteigend");
    }
    Indizes vorige = indizes;
    // The decrement returns the old row: in row 1 there is no row before, and the test ends. In
    // row 5 vorige now points to row 4. Index vectors with fewer than three positions throw
    // std::out_of_range.
    if (vorige.at(2)-- == 1 || !istWahr(istEinerVorhanden(indizes, liste))) {
        return Wahrheitswert::FALSCH;
    }
    // An unusable cell is not missing, so it keeps the previous row from counting as empty.
    return unsicherWenn(std::ranges::all_of(liesZeile(leser_, vorige, liste), &Zelle::fehlt));
}

Wahrheitswert BedingungsOperatorHelper::sindZeilenLueckenlos(const Indizes& indizes, const FeldListe& liste) const {
    std::set<int> zeilen;
    const Suchergebnis unbrauchbar = leser_.suche(indizes, liste, Umfang::WieGeschrieben, [&](Zelle zelle) {
        if (zelle.istVorhanden()) {
            zeilen.insert(zelle.getZeile());
        }
        return !zelle.istVerwendbar();
    });
    // With rows counted from 1, a run has no gap exactly if its largest row equals the number of
    // distinct rows: {1, 2, 3} gives 3 and 3, {1, 3} gives 3 and 2. The test for an empty set has
    // to come before rbegin is read.
    return unsicherWenn(!unbrauchbar.gefunden && !zeilen.empty() && *zeilen.rbegin() == std::ssize(zeilen));
}

Wahrheitswert BedingungsOperatorHelper::istKeinWertEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                                             const std::set<std::string>& werte) const {
    if (fehlenUntersachbereiche(listeA)) {
        return Wahrheitswert::FALSCH;
    }
    // The format of the first reference decides for the whole list.
    const bool alsZahlen = !listeA.empty() && istZahlFeld(listeA.front());
    bool einerFehlt = false;
    const auto [widerlegt, gekuerzt] = leser_.suche(indizes, listeA, Umfang::OffeneDatenAlleZeilen, [&](Zelle zelle) {
        einerFehlt |= zelle.fehlt();
        return !zelle.istVerwendbar() || (zelle.istVorhanden() && enthaelt(werte, zelle, alsZahlen));
    });
    // A missing cell could still receive one of the values, so the answer is true without reserve
    // only if nothing is missing and nothing was cut off. An unusable cell refutes the test just
    // as a match does.
    return unsicherFalls(einerFehlt || gekuerzt, wahrWenn(!widerlegt));
}

Wahrheitswert BedingungsOperatorHelper::istKeinWertEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                                             const FeldListe& listeB) const {
    // Uncertainty can arise twice: in the inner test from gaps in the first list, and around it
    // from gaps in the second.
    const auto pruefe = [&](const auto& werte) { return istKeinWertEnthalten(indizes, listeA, werte); };
    return fehlenUntersachbereiche(listeB) ? Wahrheitswert::FALSCH : pruefeGegenListe(leser_, indizes, listeB, pruefe);
}

Wahrheitswert BedingungsOperatorHelper::istEinWertNichtEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                                                 const std::set<std::string>& werte) const {
    const bool alsZahlen = !listeA.empty() && istZahlFeld(listeA.front());
    const auto fremd = [&](Zelle zelle) { return zelle.istVorhanden() && !enthaelt(werte, zelle, alsZahlen); };
    // One foreign value proves the answer, so missing cells do not weaken it. Against an empty set
    // every present value is foreign.
    return wahrWenn(leser_.suche(indizes, listeA, Umfang::Daten, fremd).gefunden);
}

Wahrheitswert BedingungsOperatorHelper::istEinWertNichtEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                                                 const FeldListe& listeB) const {
    // A gap in the second list makes a true answer uncertain, as the foreign value might still be
    // entered there.
    const auto pruefe = [&](const auto& werte) { return istEinWertNichtEnthalten(indizes, listeA, werte); };
    return fehlenUntersachbereiche(listeB) ? Wahrheitswert::FALSCH : pruefeGegenListe(leser_, indizes, listeB, pruefe);
}

Wahrheitswert BedingungsOperatorHelper::sindZeilenGleich(const Indizes& indizes, const FeldListe& liste, int ebene,
                                                         std::set<IndexVektor>& gleich,
                                                         std::set<IndexVektor>& teilweiseGleich,
                                                         unsigned& merker) const {
    constexpr unsigned BERECHNET = 1;
    // The rows are compared on the first call only. The caller has to keep both sets and merker
    // together, and for one list, one ebene and one set of positions before it; otherwise later
    // calls answer from the rows of the first.
    if (!(merker & BERECHNET)) {
        findeGleicheZeilen(getZeilenAb(indizes, ebene, *zustand_), liste, gleich, teilweiseGleich);
        merker |= BERECHNET;
    }
    const IndexVektor position(indizes);
    return gleich.contains(position) ? Wahrheitswert::WAHR : unsicherWenn(teilweiseGleich.contains(position));
}

void BedingungsOperatorHelper::findeGleicheZeilen(const IndexBereich& bereich, const FeldListe& liste,
                                                  std::set<IndexVektor>& gleich,
                                                  std::set<IndexVektor>& teilweiseGleich) const {
    std::vector<bool> alsZahlen;
    for (const FeldReferenz& referenz : liste) {
        alsZahlen.push_back(istZahlFeld(referenz));
    }

    std::vector<std::pair<IndexVektor, Zeile>> gesehen;
    for (IndexBereichIterator positionen = bereich.begin(); positionen.hatNaechstes();) {
        const IndexVektor position(positionen.naechstes());
        Zeile zeile = liesZeile(leser_, position.getIndizes(), liste);
        // Rows that are wholly missing would all equal one another and are skipped, as are rows
        // with an unusable cell. An empty list skips everything, since both tests are made over no
        // cells.
        if (!std::ranges::all_of(zeile, &Zelle::istVerwendbar) || std::ranges::all_of(zeile, &Zelle::fehlt)) {
            continue;
        }
        // It is enough to look at the current row, because equal rows have their gaps in the same
        // places.
        std::set<IndexVektor>& treffer = std::ranges::any_of(zeile, &Zelle::fehlt) ? teilweiseGleich : gleich;
        for (const auto& [frueherePosition, fruehereZeile] : gesehen) {
            if (sindGleich(zeile, fruehereZeile, alsZahlen)) {
                // Both positions are entered, so the earlier row is reported too: if rows 1 and 3
                // agree, each of them is found.
                treffer.insert({position, frueherePosition});
            }
        }
        gesehen.emplace_back(position, std::move(zeile));
    }
}

Wahrheitswert BedingungsOperatorHelper::ersteVierZeichenWeichenAb(const Indizes& indizes,
                                                                  const FeldListe& liste) const {
    const std::vector<std::string_view> werte = getVorhandeneWerte(liesZeile(leser_, indizes, liste));
    // Compares the whole second value with the first four characters of the first: "1234567"
    // agrees with "1234". A shorter first value is compared as it is, and fewer than two values
    // give no deviation.
    return wahrWenn(werte.size() >= 2 && werte[1] != werte[0].substr(0, 4));
}

Wahrheitswert BedingungsOperatorHelper::steuernummernTextWeichtAb(const Indizes& indizes,
                                                                  const FeldListe& liste) const {
    const std::vector<std::string_view> werte = getVorhandeneWerte(liesZeile(leser_, indizes, liste));
    if (werte.size() < 2) {
        return Wahrheitswert::FALSCH;
    }
    const std::optional<std::int32_t> bundesland = leseInt(werte[0].substr(0, 2));
    // Tested before the receiver data are looked at, so a first value without a leading number
    // throws even if there are none.
    if (!bundesland) {
        throw std::runtime_error("Die Steuernummer beginnt nicht mit der Nummer eines Bundeslandes.");
    }
    const IDefdatenSteuernummer* defdaten = modus_->defdatenSteuernummer;
    // Without receiver data no deviation is reported.
    return wahrWenn(defdaten && werte[1] != defdaten->getEmpfaenger(*bundesland));
}

}  // namespace mirdakrules_25_0
