/*
 * Reads boxes of positions from texts, narrows them and walks their combinations. Parsing adds one
 * lower and one upper bound per text, and the constructor refuses unequal lengths, so a position
 * checked against one vector is valid in the other. The iterator counts on its own copy of the
 * box, so narrowing the original later does not reach a walk under way. A parsed box has no
 * directory until one is set, and without it no combination is skipped.
 */
#include "rules/ids/index_bereich.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "rules/ids/index_verzeichnis.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// The position text for "where the rule's loop stands".
constexpr std::string_view AKTUELLER_INDEX = "e";

using Grenzen = std::pair<int, int>;

/// "1-99" or "5".
Grenzen leseGrenzen(std::string_view teil) {
    const std::size_t strich = teil.find('-');
    if (strich == std::string_view::npos) {
        const int wert = parseInt(teil);
        return {wert, wert};
    }
    return {parseInt(teil.substr(0, strich)), parseInt(teil.substr(teil.rfind('-') + 1))};
}

/// `aktuelleIndizes` is null outside a rule's loop.
IndexBereich leseBereich(const std::vector<std::string>& teile, const Indizes* aktuelleIndizes) {
    Indizes untere;
    Indizes obere;
    for (std::size_t position = 0; position < teile.size(); ++position) {
        const std::string& teil = teile[position];
        Grenzen grenzen;
        // Tested before the range is read, because the minus sign of "-2" would be taken for the
        // separator of a range.
        if (teil == OHNE_UNTERSACHBEREICH_TEXT && (position == 0 || aktuelleIndizes != nullptr)) {
            grenzen = {OHNE_UNTERSACHBEREICH, OHNE_UNTERSACHBEREICH};
        } else if (teil == AKTUELLER_INDEX && aktuelleIndizes != nullptr) {
            // With current positions (-2, 1, 7), an "e" in the third place gives 7 to 7. If the
            // loop has fewer positions, at() throws std::out_of_range.
            grenzen.first = grenzen.second = aktuelleIndizes->at(position);
        } else {
            grenzen = leseGrenzen(teil);
        }
        untere.push_back(grenzen.first);
        obere.push_back(grenzen.second);
    }
    return {untere, obere};
}

std::int64_t ausdehnung(const IndexBereich& bereich, std::size_t position) {
    return std::int64_t{bereich.getObereGrenzen()[position]} - bereich.getUntereGrenzen()[position] + 1;
}

}  // namespace

IndexBereich::IndexBereich(const Indizes& untereGrenzen, const Indizes& obereGrenzen,
                           const IndexVerzeichnis* verzeichnis)
    : untereGrenzen_(untereGrenzen), obereGrenzen_(obereGrenzen), verzeichnis_(verzeichnis) {
    if (untereGrenzen.size() != obereGrenzen.size()) {
        throw std::invalid_argument("Untere und obere Grenzen eines IndexBereichs sind verschieden lang.");
    }
}

IndexBereich IndexBereich::parseIndexBereich(const std::vector<std::string>& teile) {
    return leseBereich(teile, nullptr);
}

IndexBereich IndexBereich::parseIndexBereich(const std::vector<std::string>& teile, const Indizes& aktuelleIndizes) {
    return leseBereich(teile, &aktuelleIndizes);
}

int IndexBereich::getAnzahl() const {
    constexpr std::int64_t MAXIMUM = std::numeric_limits<int>::max();
    std::int64_t anzahl = 1;
    for (std::size_t position = 0; position < anzahlEbenen(); ++position) {
        // Clamping after each factor keeps the next product within 64 bits. An upper bound one
        // below the lower makes the count 0, although the walk still yields the lower corner.
        anzahl = std::clamp(anzahl * ausdehnung(*this, position), -MAXIMUM, MAXIMUM);
    }
    return static_cast<int>(anzahl);
}

bool IndexBereich::istZuGross() const {
    std::int64_t anzahl = 1;
    for (std::size_t position = 0; position < anzahlEbenen(); ++position) {
        // An inverted range counts as 1, since the walk visits its lower bound anyway. Ranges 1-99
        // and 1-2 reach 198 and stop the loop; exactly 100 is not yet too large.
        anzahl *= std::max<std::int64_t>(ausdehnung(*this, position), 1);
        if (anzahl > MAX_KOMBINATIONEN_OHNE_VERZEICHNIS) {
            return true;
        }
    }
    return false;
}

bool IndexBereich::begrenzeObereGrenze(std::size_t position, int grenze) {
    const int untere = untereGrenzen_.at(position);
    int& obere = obereGrenzen_[position];
    if (untere == obere || grenze >= obere) {
        return false;
    }
    // For the range 5-99, a limit of 20 gives 5-20 and a limit of 3 gives 5-5.
    obere = std::max(grenze, untere);
    return true;
}

bool IndexBereich::schraenkeEin(std::size_t position, int wert) {
    // Comes before the position check, so a 0 beyond the last position succeeds too.
    if (wert == 0) {
        return true;
    }
    if (position >= anzahlEbenen() || wert < untereGrenzen_[position] || wert > obereGrenzen_[position]) {
        return false;
    }
    untereGrenzen_[position] = obereGrenzen_[position] = wert;
    return true;
}

bool IndexBereich::schraenkeEin(const Indizes& indizes) {
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        // The values lack the sub-area, so they start at position 1: (2, 0) pins the form to 2 and
        // leaves the row open.
        if (!schraenkeEin(i + 1, indizes[i])) {
            return false;
        }
    }
    return true;
}

IndexBereichIterator IndexBereich::begin() const {
    return IndexBereichIterator(*this);
}

Indizes IndexBereichIterator::naechstes() {
    Indizes indizes = aktuell_;
    schalteWeiter();
    return indizes;
}

void IndexBereichIterator::naechstes(std::vector<int>& indizes) {
    indizes.assign(aktuell_.begin(), aktuell_.end());
    schalteWeiter();
}

void IndexBereichIterator::schalteWeiter() {
    // An exhausted position returns to its lower bound and hands over to the one before it: with
    // bounds 1-2 and 1-3, (1, 3) is followed by (2, 1). A box without positions ends after its one
    // empty combination.
    for (std::size_t position = aktuell_.size(); position-- > 0;) {
        if (erhoehe(position)) {
            return;
        }
        aktuell_[position] = bereich_.getUntereGrenzen()[position];
    }
    hatNaechstes_ = false;
}

/// Moves one position to its next value that occurs in the data. False if there is none.
bool IndexBereichIterator::erhoehe(std::size_t position) {
    const IndexVerzeichnis* verzeichnis = bereich_.getVerzeichnis();
    while (aktuell_[position] < bereich_.getObereGrenzen()[position]) {
        ++aktuell_[position];
        // Looks up the positions up to this one only: if (3, 2) is unknown, the walk passes over
        // all rows of form 2 at once.
        if (verzeichnis == nullptr || verzeichnis->enthaelt(aktuell_.alsSpan().first(position + 1))) {
            return true;
        }
    }
    return false;
}

}  // namespace mirdakrules_25_0
