/*
 * Keeps values in three layers: a map from name to column, in each column a map of sorted pages,
 * and in each page small entries that hold offsets into one shared text buffer. The name of an
 * identifier picks the column, then one search finds the page and a second the entry. Both ways of
 * storing a value end in fuegeEin, which also counts changes. A Zeiger compares that count with
 * its own and, when they differ, finds its entry again by position.
 */
#include "comp/dorvqim2/data/feld_werte.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "comp/dorvqim2/data/qim_identifier.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IIdentifier;
using mirdakrules_25_0::standardKontext;

namespace {

/// Small enough that inserting into the middle of a page is cheap, large enough that its map node does not count.
constexpr std::size_t SEITENGROESSE = 128;

/// Precedes every other position, so that the first page of a name takes whatever no other page does.
const Stelle& ersteStelle() {
    constexpr int MIN = std::numeric_limits<int>::min();
    static const Zusatz leer;
    static const Stelle stelle{&leer, MIN, MIN, MIN};
    return stelle;
}

/// The position of an identifier, with the rare remainder that it points to.
struct SuchStelle : Stelle {
    explicit SuchStelle(const IIdentifier& id) {
        const std::vector<int>& indizes = id.getIndizes();
        pruefeAnzahlIndizes(indizes);
        usb = id.getInstanznummer();
        lfdNr = indizes[0];
        index = indizes[1];
        // Indices {3, 7} in the standard context leave the pointer null, while {3, 7, 2} stores
        // {2} here and points to it.
        if (indizes.size() > 2 || id.getKontext() != standardKontext()) {
            eigenerZusatz = {{indizes.begin() + 2, indizes.end()}, id.getKontext()};
            zusatz = &eigenerZusatz;
        }
    }
    SuchStelle(const SuchStelle&) = delete;
    SuchStelle& operator=(const SuchStelle&) = delete;

    Zusatz eigenerZusatz;
};

// Takes the last page whose key is not above the position: with keys 40 and 90, both 40 and 89 go
// to the page of 40. The map must not be empty; its first key is ersteStelle, so there is then a
// page to step back to.
auto seiteFuer(auto& seiten, const Stelle& stelle) {
    return std::prev(seiten.upper_bound(stelle));
}

auto platzFuer(auto& seite, const Stelle& stelle) {
    return std::lower_bound(seite.begin(), seite.end(), stelle);
}

}  // namespace

const Zusatz& Stelle::getZusatz() const {
    static const Zusatz standard{{}, standardKontext()};
    return zusatz != nullptr ? *zusatz : standard;
}

std::strong_ordering Stelle::operator<=>(const Stelle& andere) const {
    const auto ordnung = std::tie(usb, lfdNr, index) <=> std::tie(andere.usb, andere.lfdNr, andere.index);
    // Equal pointers settle it without comparing contents. Different ones may still mean the same,
    // since a SuchStelle points to its own Zusatz and not to the one in `zusaetze_`.
    return std::is_neq(ordnung) || zusatz == andere.zusatz ? ordnung : getZusatz() <=> andere.getZusatz();
}

std::optional<std::string_view> FeldWerte::finde(const IIdentifier& id) const {
    const SuchStelle stelle(id);
    const auto spalte = spalten_.find(id.getName());
    // getSpalte can leave a name without pages, and seiteFuer would then step before the
    // beginning.
    if (spalte == spalten_.end() || spalte->second.anzahl_ == 0) {
        return std::nullopt;
    }
    const Seite& seite = seiteFuer(spalte->second.seiten_, stelle)->second;
    const auto platz = platzFuer(seite, stelle);
    if (platz == seite.end() || *platz != stelle) {
        return std::nullopt;
    }
    return getText(*platz);
}

std::vector<FeldAnzahl> FeldWerte::getNamen() const {
    std::vector<FeldAnzahl> namen;
    for (const auto& [name, spalte] : spalten_) {
        if (spalte.anzahl_ > 0) {
            namen.push_back({name, spalte.anzahl_});
        }
    }
    return namen;
}

FeldWerte::Zeiger FeldWerte::anfang() const {
    return {*this, spalten_.begin()};
}

FeldWerte::Zeiger FeldWerte::ab(const IIdentifier& id) const {
    const SuchStelle stelle(id);
    Zeiger zeiger(*this, spalten_.lower_bound(id.getName()));
    if (zeiger.gueltig() && zeiger.name() == id.getName()) {
        zeiger.suche(stelle);
    }
    return zeiger;
}

void FeldWerte::set(const IIdentifier& id, std::string_view wert) {
    const Eintrag eintrag{merkeStelle(id), merkeText(wert)};
    if (Eintrag* vorhanden = fuegeEin(getSpalte(id.getName()), eintrag)) {
        vorhanden->text = eintrag.text;
    }
}

bool FeldWerte::add(const IIdentifier& id, std::string_view wert) {
    return add(getSpalte(id.getName()), merkeStelle(id), wert);
}

// The position is stored with its pointer as it is, so a Zusatz behind it has to live as long as
// this object, as those from merkeStelle do.
bool FeldWerte::add(Spalte& spalte, const Stelle& stelle, std::string_view wert) {
    return fuegeEin(spalte, {stelle, merkeText(wert)}) == nullptr;
}

FeldWerte::Spalte& FeldWerte::getSpalte(std::string_view name) {
    return spalten_.try_emplace(std::string(name), Spalte(arena_)).first->second;
}

bool FeldWerte::operator==(const FeldWerte& andere) const {
    if (anzahl_ != andere.anzahl_) {
        return false;
    }
    for (Zeiger a = anfang(), b = andere.anfang(); a.gueltig(); a.weiter(), b.weiter()) {
        if (a.name() != b.name() || a.stelle() != b.stelle() || a.wert() != b.wert()) {
            return false;
        }
    }
    return true;
}

void FeldWerte::beginneSeite(Seiten& seiten, std::span<const Eintrag> eintraege) {
    // Only the first page of a name grows step by step, since most names have few values.
    Seite seite(seiten.get_allocator());
    seite.reserve(SEITENGROESSE);
    seite.assign(eintraege.begin(), eintraege.end());
    seiten.emplace_hint(seiten.end(), eintraege.front(), std::move(seite));
}

FeldWerte::Eintrag* FeldWerte::fuegeEin(Seiten& seiten, const Eintrag& eintrag) {
    static_assert(sizeof(Eintrag) <= 24);
    if (seiten.empty()) {
        seiten.emplace(ersteStelle(), Seite({eintrag}, seiten.get_allocator()));
        return nullptr;
    }
    // Sorted arrivals end here without a search. Number 129 opens a page of its own and leaves the
    // full one whole, so such pages hold 128 entries and not 64.
    if (Seite& letzte = seiten.rbegin()->second; letzte.back() < eintrag) {
        if (letzte.size() < SEITENGROESSE) {
            letzte.push_back(eintrag);
        } else {
            beginneSeite(seiten, {&eintrag, 1});
        }
        return nullptr;
    }

    Seite* seite = &seiteFuer(seiten, eintrag)->second;
    // Splits a full page 64 to 64. The upper half is copied before it is erased, and adding a map
    // node does not move this page. The entry may then belong to the new page, so the lookup is
    // repeated.
    if (seite->size() == SEITENGROESSE) {
        const auto mitte = seite->begin() + SEITENGROESSE / 2;
        beginneSeite(seiten, {mitte, seite->end()});
        seite->erase(mitte, seite->end());
        seite = &seiteFuer(seiten, eintrag)->second;
    }
    const auto platz = platzFuer(*seite, eintrag);
    if (platz != seite->end() && *platz == eintrag) {
        return &*platz;
    }
    seite->insert(platz, eintrag);
    return nullptr;
}

FeldWerte::Eintrag* FeldWerte::fuegeEin(Spalte& spalte, const Eintrag& eintrag) {
    // Counts replacements too: even when the position is taken, a page may have been split and its
    // entries moved.
    ++aenderungen_;
    Eintrag* vorhanden = fuegeEin(spalte.seiten_, eintrag);
    if (vorhanden == nullptr) {
        ++spalte.anzahl_;
        ++anzahl_;
    }
    return vorhanden;
}

Stelle FeldWerte::merkeStelle(const IIdentifier& id) {
    const SuchStelle stelle(id);
    // Equal remainders share one set node, whose address stays the same while others are added.
    const Zusatz* zusatz = stelle.zusatz != nullptr ? &*zusaetze_.insert(*stelle.zusatz).first : nullptr;
    return {zusatz, stelle.usb, stelle.lfdNr, stelle.index};
}

// Writes the text, then its length in four bytes, and returns where the length begins. In an empty
// buffer "abc" fills bytes 0 to 2 and gives 3; a following "de" starts at 7 and gives 9.
std::uint32_t FeldWerte::merkeText(std::string_view text) {
    const auto laenge = static_cast<std::uint32_t>(text.size());
    if (texte_.size() + text.size() + sizeof laenge > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Die Feldwerte sind zu umfangreich");
    }
    // The text goes first because it may lie in `texte_` itself, which growing can move.
    texte_.append(text);
    const auto position = static_cast<std::uint32_t>(texte_.size());
    texte_.append(reinterpret_cast<const char*>(&laenge), sizeof laenge);
    return position;
}

std::string_view FeldWerte::getText(const Eintrag& eintrag) const {
    const char* ende = texte_.data() + eintrag.text;
    std::uint32_t laenge = 0;
    std::memcpy(&laenge, ende, sizeof laenge);
    return {ende - laenge, laenge};
}

FeldWerte::Zeiger::Zeiger(const FeldWerte& werte, Spalten::const_iterator spalte)
    : werte_(&werte), spalte_(spalte), aenderungen_(werte.aenderungen_) {
    betreteSpalte();
}

void FeldWerte::Zeiger::weiter() {
    if (!gueltig()) {
        return;
    }
    // Entries are not removed, so the search lands on the current entry again, and the step then
    // goes to its successor.
    if (istVeraltet()) {
        suche(stelle_);
    }
    ++platz_;
    rasteEin();
}

std::string_view FeldWerte::Zeiger::wert() const {
    // A const method cannot take up the new place, so it searches on each call until weiter does.
    if (istVeraltet()) {
        return werte_->getText(*platzFuer(seiteFuer(spalte_->second.seiten_, stelle_)->second, stelle_));
    }
    return werte_->getText(seite_->second[platz_]);
}

void FeldWerte::Zeiger::suche(const Stelle& stelle) {
    aenderungen_ = werte_->aenderungen_;
    seite_ = seiteFuer(spalte_->second.seiten_, stelle);
    platz_ = static_cast<std::size_t>(platzFuer(seite_->second, stelle) - seite_->second.begin());
    rasteEin();
}

void FeldWerte::Zeiger::rasteEin() {
    if (platz_ == seite_->second.size()) {
        platz_ = 0;
        if (++seite_ == spalte_->second.seiten_.end()) {
            ++spalte_;
            betreteSpalte();
            return;
        }
    }
    stelle_ = seite_->second[platz_];
}

// Leaves `platz_` alone, which both callers have at 0. Past the last name `seite_` and `stelle_`
// keep their old contents, so gueltig has to be asked first.
void FeldWerte::Zeiger::betreteSpalte() {
    while (gueltig() && spalte_->second.anzahl_ == 0) {
        ++spalte_;
    }
    if (gueltig()) {
        seite_ = spalte_->second.seiten_.begin();
        stelle_ = seite_->second.front();
    }
}

}  // namespace dorv::qim2
