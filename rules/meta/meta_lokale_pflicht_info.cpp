/*
 * Evaluates rules that tie condition fields to supplementary fields or to a form, where some index
 * positions of the fields are variable. For a given set of identifiers, `bildeIndexBereich` first
 * derives a box of candidate values for the variable positions. The methods then walk the box,
 * fill each vector into the rule's fields and compare the resulting identifiers with the set. The
 * `ergaenze` methods add the other side of the rule to the caller's result for every vector that
 * fits, while the `ist` methods stop at the first.
 */
#include "rules/meta/meta_lokale_pflicht_info.h"

#include <algorithm>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

/// Stands at a variable position that no identifier bounds; no concrete index equals it.
constexpr int UNBESTIMMT = -9;

// Both ends belong to the range.
bool liegtIn(int index, const std::pair<int, int>& bereich) {
    return bereich.first <= index && index <= bereich.second;
}

// Both field lists of a rule are collected into the same set, because one index vector fills them
// together: position 2 gets the same value in every field where it is variable.
void sammleVariablePositionen(const std::vector<Feldangabe>& liste, std::set<std::size_t>& positionen) {
    for (const Feldangabe& feld : liste) {
        for (std::size_t position = 0; position < feld.indizes.size(); ++position) {
            if (feld.indizes[position] == Feldangabe::VARIABEL) {
                positionen.insert(position);
            }
        }
    }
}

/// Hands each index vector of the box to `besuche`, in the box's order. The vectors are made one at a time: the set
/// alone bounds a level that the rule leaves open, and such a box can have far more vectors than memory holds.
template <class Besucher>
void fuerJedenVektor(const IndexBereich& bereich, const Besucher& besuche) {
    // One vector is reused for all steps, so a visitor that wants to keep it must copy it.
    std::vector<int> vektor;
    for (auto iterator = bereich.begin(); iterator.hatNaechstes();) {
        iterator.naechstes(vektor);
        besuche(vektor);
    }
}

/// Whether the condition holds at some index vector of the box; the walk ends at the first.
template <class Bedingung>
bool fuerEinenVektor(const IndexBereich& bereich, const Bedingung& haelt) {
    std::vector<int> vektor;
    for (auto iterator = bereich.begin(); iterator.hatNaechstes();) {
        iterator.naechstes(vektor);
        if (haelt(vektor)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Fixed indices stay as they are: (VARIABEL, 1, VARIABEL) filled from (3, 7, 4) becomes (3, 1, 4).
// Positions beyond the end of the vector are left unchanged.
IdentifierImpl Feldangabe::konkretisiere(const std::vector<int>& vektor, int instanz) const {
    std::vector<int> konkret = indizes;
    for (std::size_t position = 0; position < std::min(konkret.size(), vektor.size()); ++position) {
        if (konkret[position] == VARIABEL) {
            konkret[position] = vektor[position];
        }
    }
    // The given instance is used only if the field leaves its own variable and the instance is not
    // 0; in all other cases the identifier carries OHNE_UNTERSACHBEREICH.
    return {name, konkret, instanznummer == VARIABEL && instanz != 0 ? instanz : OHNE_UNTERSACHBEREICH};
}

IdentifierWerte erzeugeIdentifierMenge(const std::vector<Feldangabe>& liste, const std::vector<int>& vektor,
                                       int instanz) {
    IdentifierWerte menge;
    for (const Feldangabe& feld : liste) {
        menge.insert(feld.konkretisiere(vektor, instanz));
    }
    return menge;
}

// "2-5" becomes {2, 5}, and an empty text {0, 0}, a range that holds only the index 0. A single
// number such as "3" throws, and anything after a second hyphen is ignored.
std::pair<int, int> leseBereich(const std::string& text) {
    if (text.empty()) {
        return {0, 0};
    }
    const std::vector<std::string> teile = split(text, '-');
    if (teile.size() < 2) {
        throw boost::bad_lexical_cast();
    }
    return {parseInt(teile[0]), parseInt(teile[1])};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const MetaDatenartVZApp& meta, std::vector<Feldangabe> ergaenzungsFelder,
                                             std::vector<Feldangabe> bedingungsFelder, const std::string& lfdNrText,
                                             const std::string& zeilenText, bool istMenge)
    : validierung_(meta.getMetaDataValidierung()),
      ergaenzungsFelder_(std::move(ergaenzungsFelder)),
      bedingungsFelder_(std::move(bedingungsFelder)),
      istMenge_(istMenge),
      lfdNrBereich_(leseBereich(lfdNrText)),
      zeilenBereich_(leseBereich(zeilenText)) {
    // This has to read the members, since the parameters of the same meaning have been moved from
    // by now.
    sammleVariablePositionen(ergaenzungsFelder_, variablePositionen_);
    sammleVariablePositionen(bedingungsFelder_, variablePositionen_);
}

// A rule for a form has no supplementary fields, and its empty row text gives the range {0, 0}.
// The form is set in the body because a delegating constructor cannot initialise members itself.
MetaLokalePflichtInfo::MetaLokalePflichtInfo(const MetaDatenartVZApp& meta, std::vector<Feldangabe> bedingungsFelder,
                                             std::string vordruck, const std::string& lfdNrText)
    : MetaLokalePflichtInfo(meta, {}, std::move(bedingungsFelder), lfdNrText, "") {
    vordruck_ = std::move(vordruck);
}

// Here the set only has to overlap with the filled-in condition fields, whereas
// `ergaenzeBeiAbdeckung` demands that it covers them.
void MetaLokalePflichtInfo::ergaenzeBeiUeberschneidung(const IdentifierWerte& menge, int instanz,
                                                       IdentifierWerte& ergebnis) const {
    fuerJedenVektor(bildeIndexBereich(menge), [&](const std::vector<int>& vektor) {
        if (ueberschneiden(erzeugeIdentifierMenge(bedingungsFelder_, vektor, instanz), menge, *validierung_)) {
            ergebnis.merge(erzeugeIdentifierMenge(ergaenzungsFelder_, vektor, instanz));
        }
    });
}

void MetaLokalePflichtInfo::ergaenzeBeiAbdeckung(const IdentifierWerte& menge, int instanz,
                                                 IdentifierWerte& ergebnis) const {
    fuerJedenVektor(bildeIndexBereich(menge), [&](const std::vector<int>& vektor) {
        if (deckt(menge, erzeugeIdentifierMenge(bedingungsFelder_, vektor, instanz), *validierung_)) {
            ergebnis.merge(erzeugeIdentifierMenge(ergaenzungsFelder_, vektor, instanz));
        }
    });
}

// The opposite direction: the supplementary fields are tested against the set, and the condition
// fields are what gets added.
void MetaLokalePflichtInfo::ergaenzeBedingungen(const IdentifierWerte& menge, int instanz,
                                                IdentifierWerte& ergebnis) const {
    fuerJedenVektor(bildeIndexBereich(menge), [&](const std::vector<int>& vektor) {
        if (deckt(erzeugeIdentifierMenge(ergaenzungsFelder_, vektor, instanz), menge, *validierung_)) {
            ergebnis.merge(erzeugeIdentifierMenge(bedingungsFelder_, vektor, instanz));
        }
    });
}

bool MetaLokalePflichtInfo::istVordruckFeldErfuellt(const IdentifierWerte& menge, const std::string& vordruck,
                                                    int instanz) const {
    // The form is compared first, so that no box is built and walked for a rule of another form.
    return vordruck == vordruck_ && fuerEinenVektor(bildeIndexBereich(menge), [&](const std::vector<int>& vektor) {
               return ueberschneiden(menge, erzeugeIdentifierMenge(bedingungsFelder_, vektor, instanz), *validierung_);
           });
}

bool MetaLokalePflichtInfo::istMengeErfuellt(const IdentifierWerte& menge, int instanz) const {
    return fuerEinenVektor(bildeIndexBereich(menge), [&](const std::vector<int>& vektor) {
        return deckt(menge, erzeugeIdentifierMenge(bedingungsFelder_, vektor, instanz), *validierung_);
    });
}

IndexBereich MetaLokalePflichtInfo::bildeIndexBereich(const IdentifierWerte& menge) const {
    // The vector reaches up to the highest variable position: for the positions 0 and 2 it has
    // three elements. Positions that are not variable keep the single value 1 and so do not
    // multiply the walk. A rule without variable positions still gets one vector, so its condition
    // is tested once.
    std::vector<int> von(variablePositionen_.empty() ? 1 : *variablePositionen_.rbegin() + 1, 1);
    std::vector<int> bis = von;
    for (const std::size_t position : variablePositionen_) {
        std::set<int> indizes;
        for (const IdentifierImpl& id : menge) {
            if (passtPosition(position, id)) {
                indizes.insert(id.getIndizes()[position]);
            }
        }
        // Only the smallest and largest index count: identifiers with 2 and 5 give the range 2 to
        // 5, so 3 and 4 are tried as well. If no identifier fits the position, UNBESTIMMT stands
        // at both ends, which keeps the box from being empty.
        von[position] = indizes.empty() ? UNBESTIMMT : *indizes.begin();
        bis[position] = indizes.empty() ? UNBESTIMMT : *indizes.rbegin();
    }
    return {von, bis};
}

// Of three indices, the first must lie in the range of running form numbers and the last in the
// range of rows, while the middle one is not restricted. A lone index counts as the first, so the
// row range does not apply to it.
bool MetaLokalePflichtInfo::passtPosition(std::size_t position, const IIdentifier& id) const {
    const std::vector<int>& indizes = id.getIndizes();
    if (position >= indizes.size()) {
        return false;
    }
    if (position == 0) {
        return liegtIn(indizes.front(), lfdNrBereich_);
    }
    return position + 1 < indizes.size() || liegtIn(indizes.back(), zeilenBereich_);
}

}  // namespace mirdakrules_25_0
