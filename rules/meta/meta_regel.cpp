/*
 * Builds a rule's description from its RegelBeschreibung and tells, for one concrete error, which
 * identifiers the rule read. The constructor resolves field numbers against the model, into field
 * groups and into reference patterns. The patterns stay unchanged afterwards: getWertParams checks
 * the error's identifier and then fills a copy of each pattern from it. Fields are kept as
 * pointers into the model, which must therefore outlive the rule.
 */
#include "rules/meta/meta_regel.h"

#include <algorithm>

#include "rules/meta/abfragen.h"
#include "rules/meta/identifier_mengen.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/values/string_functions.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {

namespace {

/// In a pattern: the value that the error field has at this place.
constexpr int WIE_FEHLERFELD = -1;

// The number is a position in the model's list: with 5 fields, 0 to 4 are valid, while -1 and 5
// throw. std::cmp_greater_equal compares the signed number with the unsigned size by value.
const MetaFeld& getFeld(const MetaDatenartVZApp& modell, const RegelBeschreibung& regel, int nummer) {
    if (nummer < 0 || std::cmp_greater_equal(nummer, modell.getFelder().size())) {
        throw std::runtime_error("Die Regel '" + std::string(regel.pfad) + "' verweist auf ein unbekanntes Feld.");
    }
    return modell.getFelder()[static_cast<std::size_t>(nummer)];
}

bool istKonkret(int index) {
    return index != 0 && index != WIE_FEHLERFELD;
}

// Takes the pattern by value, so the rule's stored one remains a pattern. Just -1 is replaced:
// {-1, 3} with an error at {2, 5} becomes {2, 3}, and a 0 stays 0.
IdentifierImpl setzeEin(IdentifierImpl muster, const IIdentifier& fehlerfeld) {
    std::vector<int> indizes = muster.getIndizes();
    const std::vector<int>& vorgabe = fehlerfeld.getIndizes();
    if (muster.getName() == fehlerfeld.getName() && indizes.size() != vorgabe.size()) {
        throw std::runtime_error("Index-Angaben von " + muster.getName() +
                                 " passen nicht zu den Index-Angaben des übergebenen Fehlerfelds."_l9);
    }
    // Another field may have more or fewer levels, so only the shared leading ones are filled:
    // {-1, 0, 0} with an error at {4} gives {4, 0, 0}.
    for (std::size_t i = 0; i < std::min(indizes.size(), vorgabe.size()); ++i) {
        if (indizes[i] == WIE_FEHLERFELD) {
            indizes[i] = vorgabe[i];
        }
    }
    muster.setIndizes(indizes);
    if (muster.getInstanznummer() == WIE_FEHLERFELD) {
        if (fehlerfeld.getInstanznummer() == OHNE_UNTERSACHBEREICH) {
            throw std::runtime_error("Das Fehlerfeld spezifiziert keinen USB obwohl " + muster.getName() +
                                     " über den USB iteriert."_l9);
        }
        muster.setInstanznummer(fehlerfeld.getInstanznummer());
    }
    return muster;
}

// The count is checked first because front() on an empty vector is undefined. The pointer form of
// any_cast gives null on a wrong type instead of throwing. The type must match exactly, so an any
// that holds an IdentifierImpl* is refused.
const IIdentifier& getIdentifierParameter(const std::vector<boost::any>& parameter) {
    pruefeGenauEinParameter(parameter);
    const auto* id = boost::any_cast<const IIdentifier*>(&parameter.front());
    if (id == nullptr || *id == nullptr) {
        // Callers know the text in this spelling.
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)");
    }
    return **id;
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& besitzer, const RegelBeschreibung& beschreibung)
    : name_(beschreibung.name),
      fehlerfeld_(besitzer.findeFeld(beschreibung.fehlerfeld)),
      eigenschaften_(&getRegelSchluessel()) {
    for (const RegelFeldgruppe& gruppe : beschreibung.feldgruppen) {
        std::vector<const IMetaFeld*> felder;
        for (const int nummer : gruppe.feldnummern) {
            felder.push_back(&getFeld(besitzer, beschreibung, nummer));
        }
        // If a group name occurs twice, emplace keeps the first group.
        refFelder_.emplace(gruppe.name, std::move(felder));
    }
    for (const RegelFeldReferenz& referenz : beschreibung.feldReferenzen) {
        std::vector<int> indizes;
        parseIntListe(referenz.indizes, indizes);
        referenzIdentifier_.emplace_back(getFeld(besitzer, beschreibung, referenz.feldnummer).getPfadName(), indizes,
                                         referenz.instanznummer);
    }
    // The properties follow the loops, so that the groups are complete when they are handed over.
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_PfadName, alsText(beschreibung.pfad));
    eigenschaften_.setWert(KEY_Fehlercode, alsText(beschreibung.fehlercode));
    eigenschaften_.setWert(KEY_Fehlertext, alsText(beschreibung.fehlertext));
    eigenschaften_.setWert(KEY_Regelart, alsText(beschreibung.regelart));
    eigenschaften_.setWert(KEY_RefFelder, refFelder_);
    eigenschaften_.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(fehlerfeld_));
}

boost::any MetaRegel::getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const {
    if (schluessel != KEY_ReferenzierteFeldIdentifier) {
        return getWert(schluessel);
    }
    const IIdentifier& fehlerfeld = getIdentifierParameter(parameter);
    pruefeFehlerfeld(fehlerfeld);
    std::vector<IdentifierImpl> referenzen;
    for (const IdentifierImpl& muster : referenzIdentifier_) {
        referenzen.push_back(setzeEin(muster, fehlerfeld));
    }
    // The local vector ends with this call, so the caller needs copies.
    return kopiereFuerAufrufer(referenzen);
}

// A rule whose error field was not found refuses every identifier. The null test must stay before
// the comparison, which dereferences the pointer.
void MetaRegel::pruefeFehlerfeld(const IIdentifier& id) const {
    if (fehlerfeld_ == nullptr || id.getName() != fehlerfeld_->getPfadName()) {
        throw std::runtime_error("Der übergebene Parameter muss das Fehlerfeld sein."_l9);
    }
    // Neither 0 nor -1 names one place: {1, 0} is refused and {1, 2} passes. An empty index list
    // passes as well.
    if (!std::ranges::all_of(id.getIndizes(), istKonkret)) {
        throw std::runtime_error("Für das Fehlerfeld müssen konkrete Indices angegeben werden."_l9);
    }
    if (!istKonkret(id.getInstanznummer())) {
        throw std::runtime_error("Für das Fehlerfeld muss ein konkreter Index für den USB angegeben werden."_l9);
    }
}

}  // namespace mirdakrules_25_0
