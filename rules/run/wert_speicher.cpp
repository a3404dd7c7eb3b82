/*
 * Stores the values of each field as sorted columns, one for each sub-area and group of leading
 * indices. fuegeEin gathers values in one open stretch, which is copied into the arena when the
 * field, the column or the ascending row order breaks off. schliesseAb merges stretches where
 * necessary, gives the columns their final sub-areas and restores the order on which the binary
 * search of findeAbschnitt rests. Columns are views of memory that the store owns, so they must
 * not outlive it.
 */
#include "rules/run/wert_speicher.h"

#include <memory>

#include "rules/formats/format_definition.h"

namespace mirdakrules_25_0 {
namespace {

// Group numbers start at 0, so a key with this value matches no column.
constexpr int KEINE_GRUPPE = -1;

IndexVektor ohneZeile(std::span<const int> indizes) {
    return IndexVektor(indizes.first(indizes.size() - 1));
}

}  // namespace

// No destructor is run on the copies here, so T must not need one.
template <class T>
std::span<const T> WertSpeicher::kopiere(std::span<const T> elemente) {
    // At least one element, so that an empty copy has an address of its own too.
    T* kopie = std::pmr::polymorphic_allocator<T>(&arena_).allocate(std::max<std::size_t>(elemente.size(), 1));
    return {kopie, std::uninitialized_copy(elemente.begin(), elemente.end(), kopie)};
}

WertSpeicher::WertSpeicher(std::size_t anzahlFelder) {
    // offenesFeld_ points into this vector, which keeps its size from here on.
    felder_.reserve(anzahlFelder);
    while (felder_.size() < anzahlFelder) {
        felder_.push_back({std::pmr::vector<Abschnitt>(&arena_)});
    }
}

void WertSpeicher::fuegeEin(const MetaFeld& feld, int usb, std::span<const int> indizes, std::string_view text) {
    Wert wert;
    wert.text_ = text.data();
    // The length has 24 bits, so a text must stay below 16,777,216 bytes.
    wert.laenge_ = text.size();
    wert.zeile_ = indizes.back();
    if (feld.getFormatDefinition()->getArt() == FormatArt::Zahl) {
        const RationalNumber zahl(text);
        // A denominator of 100 fits the eight bits, one of 1000 does not; nenner_ then stays 0 and
        // getZahl reads the text on each call.
        if (!zahl.isWertUngueltig() && zahl.getNenner() <= Wert::MAX_NENNER) {
            wert.zaehler_ = zahl.getZaehler();
            wert.nenner_ = zahl.getNenner();
        }
    }

    Feld& ziel = felder_[feld.getInterneNummer()];
    const Schluessel schluessel{usb, vergebeGruppe(indizes)};
    // A stretch holds strictly ascending rows of one column: rows 1, 2, 3, 2 make the stretches
    // {1, 2, 3} and {2}. The field is compared first, because only the open field is sure to have
    // a last stretch and open values.
    if (offenesFeld_ != &ziel || ziel.abschnitte.back().schluessel != schluessel ||
        offeneWerte_.back().zeile_ >= wert.zeile_) {
        if (offenesFeld_ && ziel.abschnitte.empty()) {
            // Neighbouring fields tend to be filled by the same participants.
            ziel.abschnitte.reserve(offenesFeld_->abschnitte.size());
        }
        // This clears offenesFeld_, so the reservation above has to come first.
        beendeAbschnitt();
        offenesFeld_ = &ziel;
        ziel.abschnitte.push_back({schluessel});
    }
    offeneWerte_.push_back(wert);
}

std::string_view WertSpeicher::merkeText(std::string_view text, std::string_view anzeigeText) {
    const auto kopiereText = [this](std::string_view original) {
        return std::string_view(kopiere<char>(original).data(), original.size());
    };
    const std::string_view kopie = kopiereText(text);
    if (anzeigeText != text) {
        // The address of the copy is the key, so the returned view must reach fuegeEin unchanged.
        anzeigeTexte_.emplace(kopie.data(), kopiereText(anzeigeText));
    }
    return kopie;
}

std::string_view WertSpeicher::getAnzeigeText(const Wert& wert) const {
    const auto anzeige = anzeigeTexte_.find(wert.text_);
    return anzeige != anzeigeTexte_.end() ? anzeige->second : wert.getText();
}

void WertSpeicher::schliesseAb(const MetaFeld& feld, const std::function<int(const Indizes&)>& neueUsb) {
    beendeAbschnitt();
    Feld& ziel = felder_[feld.getInterneNummer()];
    const auto istUngeordnet = [&abschnitte = ziel.abschnitte] {
        // Equal neighbours count as well as descending ones, since a column split into stretches
        // must be merged too.
        return std::ranges::adjacent_find(abschnitte, std::greater_equal(), &Abschnitt::schluessel) != abschnitte.end();
    };

    if (istUngeordnet()) {
        vereineAbschnitte(ziel);
    }
    for (auto& [schluessel, werte] : ziel.abschnitte) {
        // Declared sub-areas 3 and 5 may become 2 and 1, hence the second sort. It does not merge,
        // so neueUsb must keep the columns apart.
        schluessel.usb = neueUsb(getPosition(feld, schluessel, werte.back().zeile_));
    }
    if (istUngeordnet()) {
        std::ranges::sort(ziel.abschnitte, {}, &Abschnitt::schluessel);
    }
}

void WertSpeicher::markiereNichtAuswertbar(const MetaFeld& feld, const Indizes& position) {
    // The group may be new, as an accepted value need not have used it.
    const Schluessel schluessel{position.front(), vergebeGruppe(position.alsSpan().subspan(1))};
    std::vector<int>& zeilen = felder_[feld.getInterneNummer()].nichtAuswertbar[schluessel];
    // The rows stay sorted for the binary search in Spalte. The insertion can move them, so a
    // column fetched earlier must not be used afterwards.
    zeilen.insert(std::ranges::upper_bound(zeilen, position.back()), position.back());
}

Spalte WertSpeicher::getSpalte(const MetaFeld& feld, const Indizes& position) const {
    if (position.size() != feld.getAnzahlEbenen() + 1) {
        return {};
    }
    const Feld& quelle = felder_[feld.getInterneNummer()];
    const Schluessel schluessel{position.front(), findeGruppe(position.alsSpan().subspan(1))};

    Spalte spalte;
    // Both halves are looked up on their own, as a column may hold nothing but failed rows.
    if (const Abschnitt* abschnitt = findeAbschnitt(quelle, schluessel)) {
        spalte.werte = abschnitt->werte;
    }
    if (const auto zeilen = quelle.nichtAuswertbar.find(schluessel); zeilen != quelle.nichtAuswertbar.end()) {
        spalte.nichtAuswertbar = zeilen->second;
    }
    return spalte;
}

void WertSpeicher::besuchePositionen(const MetaFeld& feld, const std::function<void(const Indizes&)>& besuche) const {
    for (const auto& [schluessel, werte] : felder_[feld.getInterneNummer()].abschnitte) {
        for (const Wert& wert : werte) {
            besuche(getPosition(feld, schluessel, wert.zeile_));
        }
    }
}

void WertSpeicher::beendeAbschnitt() {
    if (offenesFeld_) {
        offenesFeld_->abschnitte.back().werte = kopiere<Wert>(offeneWerte_);
        offenesFeld_ = nullptr;
        offeneWerte_.clear();
    }
}

/// Lays the values out anew: one stretch for each column, in ascending order, with the last value of each position.
void WertSpeicher::vereineAbschnitte(Feld& feld) {
    std::map<Schluessel, std::map<int, Wert>> spalten;
    for (const auto& [schluessel, werte] : feld.abschnitte) {
        for (const Wert& wert : werte) {
            // Stretches come in the order of filling, so a later value overwrites the earlier one
            // at its row.
            spalten[schluessel][wert.zeile_] = wert;
        }
    }

    feld.abschnitte.clear();
    for (const auto& [schluessel, zeilen] : spalten) {
        std::vector<Wert> werte;
        for (const auto& [zeile, wert] : zeilen) {
            werte.push_back(wert);
        }
        feld.abschnitte.push_back({schluessel, kopiere<Wert>(werte)});
    }
}

const WertSpeicher::Abschnitt* WertSpeicher::findeAbschnitt(const Feld& feld, Schluessel schluessel) {
    const std::span<const Abschnitt> abschnitte = feld.abschnitte;
    // Where every participant fills the field, the one with running number n has the nth column.
    const std::size_t vermutet = schluessel.usb > 0 ? schluessel.usb - 1 : 0;
    if (vermutet < abschnitte.size() && abschnitte[vermutet].schluessel == schluessel) {
        return &abschnitte[vermutet];
    }
    // Several form instances shift the columns. With the keys (1,1), (1,2), (2,1), the guess for
    // sub-area 2 hits (1,2), and the search finds (2,1).
    const auto abschnitt = std::ranges::lower_bound(abschnitte, schluessel, {}, &Abschnitt::schluessel);
    return abschnitt != abschnitte.end() && abschnitt->schluessel == schluessel ? &*abschnitt : nullptr;
}

int WertSpeicher::vergebeGruppe(std::span<const int> indizes) {
    // Indices {4} and {4, 9} give group 4, while {4, 2, 9} gives the number assigned to {4, 2}.
    // The two kinds do not mix within a field, because its number of levels is fixed.
    if (indizes.size() <= 2) {
        return indizes.front();
    }
    const auto [gruppe, neu] = gruppenNummern_.try_emplace(ohneZeile(indizes), static_cast<int>(gruppen_.size()));
    if (neu) {
        gruppen_.push_back(gruppe->first);
    }
    return gruppe->second;
}

int WertSpeicher::findeGruppe(std::span<const int> indizes) const {
    if (indizes.size() <= 2) {
        return indizes.front();
    }
    const auto gruppe = gruppenNummern_.find(ohneZeile(indizes));
    return gruppe != gruppenNummern_.end() ? gruppe->second : KEINE_GRUPPE;
}

Indizes WertSpeicher::getPosition(const MetaFeld& feld, Schluessel schluessel, int zeile) const {
    Indizes position{schluessel.usb};
    // With one level the group equals the row, so only the row is added.
    if (feld.getAnzahlEbenen() == 2) {
        position.push_back(schluessel.gruppe);
    } else if (feld.getAnzahlEbenen() > 2) {
        for (const int index : gruppen_[schluessel.gruppe].getIndizes()) {
            position.push_back(index);
        }
    }
    position.push_back(zeile);
    return position;
}

}  // namespace mirdakrules_25_0
