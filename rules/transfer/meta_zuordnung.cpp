/*
 * Answers questions about one mapping result by key, and packs whole lists of results into a
 * boost::any. getWert searches a table whose readers turn the stored identifier lists into vectors
 * of pointers. alsAntwort moves ownership from smart pointers to the raw pointers of the answer.
 */
#include "rules/transfer/meta_zuordnung.h"

#include "rules/meta/abfragen.h"

namespace mirdakrules_25_0 {

namespace {

using boost::any;

// The pointers lead into the elements of the list, so it must be taken by reference: they hold
// only as long as the mapping that owns it.
std::vector<const IIdentifier*> alsZeiger(const IdentifierListe& liste) {
    std::vector<const IIdentifier*> zeiger;
    for (const IdentifierImpl& id : liste) {
        zeiger.push_back(&id);
    }
    return zeiger;
}

// Copies each value but only points to its fields.
IMetaZuordnung::Zieleinheit alsZeiger(const std::vector<Zielwert>& ziele) {
    IMetaZuordnung::Zieleinheit zeiger;
    for (const Zielwert& ziel : ziele) {
        zeiger.emplace_back(alsZeiger(ziel.felder), ziel.wert);
    }
    return zeiger;
}

constexpr Eigenschaft<MetaZuordnung> EIGENSCHAFTEN[] = {
    {KEY_Quelleinheit, [](const auto& z) { return any(alsZeiger(z.getQuelleinheit())); }},
    {KEY_Zieleinheit, [](const auto& z) { return any(alsZeiger(z.getZieleinheit())); }},
    {KEY_BenutzerEntscheidet, [](const auto& z) { return any(z.entscheidetBenutzer()); }},
    {KEY_GruppenIDFuerNaechsteFreie, [](const auto& z) { return any(z.getGruppe()); }},
};

}  // namespace

const std::string& MetaZuordnung::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

boost::any MetaZuordnung::getWert(std::string_view schluessel) const {
    if (std::optional<any> wert = liesEigenschaft(EIGENSCHAFTEN, *this, schluessel)) {
        return std::move(*wert);
    }
    throw SchluesselNichtDefiniertException(schluessel, this);
}

boost::any alsAntwort(std::vector<Zuordnungen> ergebnisse) {
    // All the memory first, so that nothing can throw once a result has been given up.
    any antwort = ZuordnungsAntwort(ergebnisse.size());
    // A reference into the any; a cast to the plain type would fill a copy.
    auto& listen = boost::any_cast<ZuordnungsAntwort&>(antwort);
    for (std::size_t i = 0; i < listen.size(); ++i) {
        listen[i].reserve(ergebnisse[i].size());
    }
    for (std::size_t i = 0; i < listen.size(); ++i) {
        for (auto& zuordnung : ergebnisse[i]) {
            // The reserved capacity rules out a reallocation, so push_back cannot throw between
            // the release and the storing of the pointer. Until then the unique_ptr would still
            // delete the result.
            listen[i].push_back(zuordnung.release());
        }
    }
    return antwort;
}

}  // namespace mirdakrules_25_0
