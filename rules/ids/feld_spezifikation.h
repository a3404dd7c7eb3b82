#pragma once

// A field reference such as "6000017@e@e@1-99", read into the field's name and a box of positions.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/ids/identifier.h"
#include "rules/ids/index_bereich.h"

namespace mirdakrules_25_0 {

/// Walks the positions of one reference.
class FeldIterator {
public:
    FeldIterator(std::string name, const IndexBereich& bereich) : name_(std::move(name)), iterator_(bereich) {}

    const std::string& getName() const { return name_; }
    bool hatNaechstes() const { return iterator_.hatNaechstes(); }
    Indizes naechsteIndizes() { return iterator_.naechstes(); }
    void naechsteIndizes(std::vector<int>& indizes) { iterator_.naechstes(indizes); }

private:
    std::string name_;
    IndexBereichIterator iterator_;
};

class FeldSpezifikation {
public:
    /// `aktuelleIndizes` is what "e" stands for. A malformed position throws boost::bad_lexical_cast.
    explicit FeldSpezifikation(std::string_view referenz, const Indizes& aktuelleIndizes = {});

    const std::string& getName() const { return name_; }
    const IndexBereich& getBereich() const { return bereich_; }
    IndexBereich& getBereich() { return bereich_; }
    const Indizes& getUntereGrenzen() const { return bereich_.getUntereGrenzen(); }
    int getAnzahl() const { return bereich_.getAnzahl(); }
    std::size_t anzahlEbenen() const { return bereich_.anzahlEbenen(); }

    /// Whether the position exists and has more than one value.
    bool istBereich(std::size_t position) const;
    bool istUsbBereich() const { return istBereich(0); }

    /// The identifier of the lower corner.
    IdentifierImpl erzeugeIdentifier() const { return {name_, getUntereGrenzen(), false}; }
    FeldIterator iterator() const { return {name_, bereich_}; }

    /// Pins the position, also to a value outside its bounds.
    void setzeIndex(std::size_t position, int wert);
    bool begrenze(std::size_t position, int grenze) { return bereich_.begrenzeObereGrenze(position, grenze); }

private:
    std::string name_;
    IndexBereich bereich_;
};

}  // namespace mirdakrules_25_0
