#pragma once

// A box of position combinations, with a lower and an upper bound for each position, and the walk over it.
//
//     for (auto zeilen = IndexBereich({-2, 1, 1}, {-2, 1, 99}).begin(); zeilen.hatNaechstes();) {
//         const Indizes indizes = zeilen.naechstes();
//     }
//
// An operation that names a position which the box lacks throws std::out_of_range, unless it says otherwise.

#include <cstddef>
#include <string>
#include <vector>

#include "rules/ids/indizes.h"

namespace mirdakrules_25_0 {

class IndexBereichIterator;
class IndexVerzeichnis;

/// A box with more combinations is worth walking with the index directory.
inline constexpr int MAX_KOMBINATIONEN_OHNE_VERZEICHNIS = 100;

class IndexBereich {
public:
    /// The box without positions, whose one combination is empty.
    IndexBereich() = default;
    /// Both bounds have the same length. The directory, if any, must outlive the box and its iterators.
    IndexBereich(const Indizes& untereGrenzen, const Indizes& obereGrenzen,
                 const IndexVerzeichnis* verzeichnis = nullptr);

    /// One text per position: "5", "1-99" or, in the first place, "-2". Any other throws boost::bad_lexical_cast.
    static IndexBereich parseIndexBereich(const std::vector<std::string>& teile);
    /// Also takes "-2" in every place, and "e" for the same place of `aktuelleIndizes`.
    static IndexBereich parseIndexBereich(const std::vector<std::string>& teile, const Indizes& aktuelleIndizes);

    /// The number of combinations, at most INT_MAX.
    int getAnzahl() const;
    bool istZuGross() const;
    std::size_t anzahlEbenen() const { return untereGrenzen_.size(); }
    const Indizes& getUntereGrenzen() const { return untereGrenzen_; }
    const Indizes& getObereGrenzen() const { return obereGrenzen_; }
    int getErsteUntereGrenze() const { return untereGrenzen_.at(0); }
    int getErsteObereGrenze() const { return obereGrenzen_.at(0); }
    const IndexVerzeichnis* getVerzeichnis() const { return verzeichnis_; }

    void setzeUntereGrenze(std::size_t position, int wert) { untereGrenzen_.at(position) = wert; }
    void setzeObereGrenze(std::size_t position, int wert) { obereGrenzen_.at(position) = wert; }
    void setzeVerzeichnis(const IndexVerzeichnis* verzeichnis) { verzeichnis_ = verzeichnis; }

    /// Lowers the upper bound of a range, but never below the lower one. False if there was nothing to lower.
    bool begrenzeObereGrenze(std::size_t position, int grenze);

    /// Pins a position to `wert`; 0 leaves it as it is. False if the box has no such value or no such position.
    bool schraenkeEin(std::size_t position, int wert);
    /// The same for each position after the sub-area. On failure the positions before stay pinned.
    bool schraenkeEin(const Indizes& indizes);

    IndexBereichIterator begin() const;

private:
    Indizes untereGrenzen_;
    Indizes obereGrenzen_;
    const IndexVerzeichnis* verzeichnis_ = nullptr;
};

/// Walks a copy of a box, the last position fastest. The lower corner always comes first, even where an upper bound
/// lies below it or the directory does not know it: rules rely on being evaluated at least once.
class IndexBereichIterator {
public:
    explicit IndexBereichIterator(const IndexBereich& bereich)
        : bereich_(bereich), aktuell_(bereich.getUntereGrenzen()) {}

    bool hatNaechstes() const { return hatNaechstes_; }

    Indizes naechstes();
    void naechstes(std::vector<int>& indizes);

private:
    void schalteWeiter();
    bool erhoehe(std::size_t position);

    IndexBereich bereich_;
    Indizes aktuell_;
    bool hatNaechstes_ = true;
};

}  // namespace mirdakrules_25_0
