/*
 * Lets a test act as the mapping source that a data type's model asks for definitions and group
 * numbers. The constructor registers the object with its own source model, so queries on that
 * model can come back to the overrides here. definiere stores a definition with the numbers to
 * answer for it, and fuelle turns written fields into parameters and runs the query. Both public
 * flags are read in definiere, so they have to be set before it, and definitions have to exist
 * before fuelle asks for them.
 */
#pragma once

// A source data type whose mappings a test writes down. Source and target are both the small test data type.
//
//     quelle.definiere({{"Betrag[1,1]", wiederholungsart::JEDE}}, {{{ziel("Betrag[1,-1]")}}}, {{0, {1, 2}}});
//     quelle.fuelle({{"Betrag[1,2]", "1,00"}});

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "rules/transfer/zuordnungs_definition.h"
#include "rules/transfer/zuordnungs_parameter.h"
#include "tests/rules/transfer/antworten.h"
#include "tests/support/test_datenart.h"

namespace mirdakrules_25_0::test {

inline ZuordnungsZiel ziel(std::string_view felder, Konvertierungsart art = NONE) {
    return {parseIdentifierListe(felder), TypisierterWert(art), false, false};
}

inline TestTabellen alsQuelldatenart(TestTabellen tabellen = {}) {
    tabellen.rondModus = true;
    return tabellen;
}

class TestQuelle : public IZuordnungsQuelle {
public:
    struct Gruppe {
        const char* felder;
        int wiederholungsart;
        int position = 1;
    };
    /// The targets of each source group.
    using Variante = std::vector<std::vector<ZuordnungsZiel>>;
    using Werte = std::vector<std::pair<std::string, std::string>>;

    // Members are built before this body runs, so both models exist here. The empty last argument
    // brings no translations for enumeration values.
    TestQuelle() { quellDatenart.modell().setZuordnungsQuelle(*this, zielDatenart.modell(), {}); }

    /// `nummern` is what the source is going to choose for this definition.
    ZuordnungsDefinition& definiere(const std::vector<Gruppe>& gruppen, std::vector<Variante> varianten,
                                    std::map<int, std::vector<int>> nummern, std::string_view benoetigte = "") {
        std::vector<const char*> texte;
        std::vector<int> arten;
        std::vector<int> positionen;
        for (const Gruppe& gruppe : gruppen) {
            texte.push_back(gruppe.felder);
            arten.push_back(gruppe.wiederholungsart);
            positionen.push_back(gruppe.position);
        }
        texte.push_back(nullptr);

        // tabellen points into these lists; a deque leaves its elements in place as it grows, so
        // pointers from earlier variants stay good.
        std::deque<std::vector<ZuordnungsZielListe>> listen;
        std::vector<const ZuordnungsZielListe*> tabellen;
        for (Variante& variante : varianten) {
            listen.emplace_back();
            for (std::vector<ZuordnungsZiel>& ziele : variante) {
                // The default target closes the array, which is passed on without a length. It has
                // to go in before data() is taken, as growing the vector can move its storage.
                ziele.emplace_back();
                listen.back().emplace_back(ziele.data(), benutzerEntscheidet);
            }
            tabellen.push_back(listen.back().data());
        }

        // The first argument is the index that the numbers get in auswahl_, 0 for the first
        // definition, and comes back as kennung. The group count is read off the first variant, so
        // the variants must not differ in length.
        ZuordnungsDefinition& definition =
            definitionen_.emplace_back(auswahl_.size(), texte.data(), tabellen.data(), benoetigte, varianten.size(),
                                       varianten.empty() ? 0 : varianten.front().size(), zielDatenart.modell(),
                                       wertFuerAlleGruppen, arten, positionen);
        definition.setQuellMeta(getMeta());
        auswahl_.push_back(std::move(nummern));
        return definition;
    }

    /// Asks the source model for "ZuordnungEinfuelldaten".
    Listen fuelle(const Werte& quellwerte, const Werte& zielwerte = {}) {
        // The maps are keyed by address, so the identifiers must not move while more are added and
        // must live until the answer has been consumed.
        std::deque<IdentifierImpl> identifier;
        std::vector<boost::any> parameter;
        for (const Werte* werte : {&quellwerte, &zielwerte}) {
            WerteJeAdresse jeAdresse;
            for (const auto& [feld, wert] : *werte) {
                jeAdresse[&identifier.emplace_back(parseIdentifierListe(feld).at(0))] = wert;
            }
            parameter.emplace_back(jeAdresse);
        }
        return verbrauche(getMeta()->getWertParams("ZuordnungEinfuelldaten", parameter));
    }

    /// The next free number follows the target values.
    Zielvarianten ermittleZielvarianten(std::uint32_t kennung, const WerteJeIdentifier& /*quellwerte*/,
                                        const WerteJeIdentifier& zielwerte) override {
        return {static_cast<int>(zielwerte.size()) + 1, auswahl_.at(kennung)};
    }

    std::vector<const ZuordnungsDefinition*> getZuordnungsDefinitionen() override {
        std::vector<const ZuordnungsDefinition*> zeiger;
        for (const ZuordnungsDefinition& definition : definitionen_) {
            zeiger.push_back(&definition);
        }
        return zeiger;
    }

    const IMetaDatenartVZApp* getMeta() override { return &quellDatenart.modell(); }
    IMRValidator* getValidator() override { return validator; }

    TestDatenart quellDatenart{alsQuelldatenart()};
    TestDatenart zielDatenart;
    IMRValidator* validator = nullptr;
    // For the definitions to come.
    bool wertFuerAlleGruppen = false;
    bool benutzerEntscheidet = false;

private:
    // A deque keeps returned references and handed-out pointers valid when another definition
    // follows.
    std::deque<ZuordnungsDefinition> definitionen_;
    std::vector<std::map<int, std::vector<int>>> auswahl_;
};

}  // namespace mirdakrules_25_0::test
