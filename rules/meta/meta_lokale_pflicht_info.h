#pragma once

// A local mandatory-field rule: it makes fields mandatory in the presence of others (the additive kinds) or within one
// form. Its fields are patterns, and it is tried at every index vector that the given set suggests.
//
//     MetaLokalePflichtInfo(modell, {{"Text", {1, -1}}}, {{"Betrag", {1, -1}}}, "1-1", "1-99");

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/ids/index_bereich.h"
#include "rules/meta/identifier_mengen.h"

namespace mirdakrules_25_0 {

class MetaDatenartVZApp;

/// One field pattern of a rule.
struct Feldangabe {
    /// As an index: that of the vector being tried. As an instance number: that of the context.
    static constexpr int VARIABEL = -1;

    std::string name;
    std::vector<int> indizes;
    /// Anything but VARIABEL means no sub-area.
    int instanznummer = OHNE_UNTERSACHBEREICH;

    IdentifierImpl konkretisiere(const std::vector<int>& vektor, int instanz) const;
};

IdentifierWerte erzeugeIdentifierMenge(const std::vector<Feldangabe>& liste, const std::vector<int>& vektor,
                                       int instanz);

/// "1-99" gives (1, 99) and the empty text (0, 0). Any other text throws boost::bad_lexical_cast.
std::pair<int, int> leseBereich(const std::string& text);

class MetaLokalePflichtInfo {
public:
    /// An additive rule: "AdditivPflichtmenge" with `istMenge`, otherwise "AdditivPflichtfeld".
    MetaLokalePflichtInfo(const MetaDatenartVZApp& meta, std::vector<Feldangabe> ergaenzungsFelder,
                          std::vector<Feldangabe> bedingungsFelder, const std::string& lfdNrText,
                          const std::string& zeilenText, bool istMenge = false);
    /// A rule of one form: "VordruckPflichtfeld" or "VordruckPflichtmenge".
    MetaLokalePflichtInfo(const MetaDatenartVZApp& meta, std::vector<Feldangabe> bedingungsFelder, std::string vordruck,
                          const std::string& lfdNrText);

    /// Adds the supplements wherever `menge` touches one of the conditions.
    void ergaenzeBeiUeberschneidung(const IdentifierWerte& menge, int instanz, IdentifierWerte& ergebnis) const;
    /// Adds the supplements wherever `menge` covers all conditions.
    void ergaenzeBeiAbdeckung(const IdentifierWerte& menge, int instanz, IdentifierWerte& ergebnis) const;
    /// Adds the conditions wherever the supplements cover `menge`.
    void ergaenzeBedingungen(const IdentifierWerte& menge, int instanz, IdentifierWerte& ergebnis) const;

    /// Whether the rule is that form's and `menge` touches one of its conditions somewhere.
    bool istVordruckFeldErfuellt(const IdentifierWerte& menge, const std::string& vordruck, int instanz) const;
    /// Whether `menge` covers all conditions somewhere.
    bool istMengeErfuellt(const IdentifierWerte& menge, int instanz) const;

    bool istEigenstaendigeMenge() const { return istMenge_ && ergaenzungsFelder_.empty(); }
    const std::string& getVordruck() const { return vordruck_; }

    /// The index vectors to try: at each variable position, from the smallest to the largest index in `menge`.
    IndexBereich bildeIndexBereich(const IdentifierWerte& menge) const;

private:
    /// Whether the identifier's index may bound this position.
    bool passtPosition(std::size_t position, const IIdentifier& id) const;

    const IMetaDataValidierung* validierung_;
    std::vector<Feldangabe> ergaenzungsFelder_;
    std::vector<Feldangabe> bedingungsFelder_;
    bool istMenge_;
    std::pair<int, int> lfdNrBereich_;
    std::pair<int, int> zeilenBereich_;
    std::string vordruck_;
    std::set<std::size_t> variablePositionen_;
};

}  // namespace mirdakrules_25_0
