// The model's construction and its lookups. The keyed queries are in meta_datenart_abfragen.cpp.

#include "rules/meta/meta_datenart_vz_app.h"

#include <stdexcept>
#include <utility>

#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/validator_feld_data.h"
#include "rules/ids/pfad.h"
#include "rules/meta/abfragen.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_lokale_pflicht_info.h"
#include "rules/meta/meta_regel.h"

namespace mirdakrules_25_0 {

namespace {

// Joins four parts with underscores. The third is the year when vzBasiert is set and the
// application version otherwise, so "A" and "B" with vz 2024 and mrVersion "1" become
// "A_B_2024_1".
std::string bildeName(const DatenartBeschreibung& datenart) {
    const std::string stand = datenart.vzBasiert ? std::to_string(datenart.vz) : std::string(datenart.appVersion);
    return std::string(datenart.anwendung) + '_' + std::string(datenart.datenart) + '_' + stand + '_' +
           std::string(datenart.mrVersion);
}

// Starts from a copy of the full key set and removes what the mode does not offer. With rondModus
// nothing is removed, with zielModus alone the first two keys go, and with neither all five go.
// The store eigenschaften_ still knows the full set, so setting a removed key there does not
// throw.
std::set<std::string> bestimmeAngeboteneSchluessel(const DatenartTabellen& tabellen) {
    std::set<std::string> schluessel = getDatenartSchluessel();
    if (!tabellen.rondModus) {
        schluessel.erase(KEY_ZuordnungReferenzierteQuellfelder);
        schluessel.erase(KEY_ZuordnungBenoetigteZielFelder);
    }
    if (!tabellen.rondModus && !tabellen.zielModus) {
        schluessel.erase(KEY_QuellDatenarten);
        schluessel.erase(KEY_ZielDatenart);
        schluessel.erase(KEY_ZuordnungEinfuelldaten);
    }
    return schluessel;
}

template <class Entity>
Entity* finde(const std::unordered_map<std::string_view, Entity*>& index, std::string_view schluessel) {
    // The index keeps views, not copies, of its keys, so the texts behind them must stay alive and
    // in place as long as the index is used.
    const auto eintrag = index.find(schluessel);
    return eintrag == index.end() ? nullptr : eintrag->second;
}

[[noreturn]] void tabellenFehler(std::string_view pfad, std::string_view grund) {
    throw std::runtime_error("Fehler bei der Erzeugung der Metadaten. '" + std::string(pfad) +
                             "': " + std::string(grund));
}

const IFormatDefinition& getFormat(const FeldBeschreibung& feld, const ValidatorFeldData& feldData) {
    try {
        return feldData.getFormat(feld.format);
    } catch (const std::runtime_error&) {
        tabellenFehler(feld.pfad, "Das Format ist unbekannt.");
    }
}

}  // namespace

// Containers come first, then fields, then rules, because fields and rules look up their parent
// container by path. The initialisers run in the members' declaration order, so name_ can read
// beschreibung_. validierung_ receives *this while no container, field or rule exists yet, so its
// constructor cannot look any up.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartTabellen& tabellen, const ValidatorFeldData& feldData)
    : beschreibung_(tabellen.beschreibung),
      name_(bildeName(beschreibung_)),
      rondModus_(tabellen.rondModus),
      interneDarstellung_(std::make_unique<DarstellungsOptionen>(erzeugeDarstellungsOptionen(nullptr))),
      eigenschaften_(&getDatenartSchluessel()),
      angeboteneSchluessel_(bestimmeAngeboteneSchluessel(tabellen)),
      felderNachName_(tabellen.felder.size()),
      felderNachPfad_(tabellen.felder.size()),
      validierung_(std::make_unique<MetaDataValidierungIntern>(*this, tabellen, feldData)) {
    // Reserving before the first emplace_back is essential: formulare_, containerNachPfad_ and the
    // fields hold addresses of these elements, and a reallocation would leave them dangling. A
    // parent has to stand before its children in the table, or getElternVon throws.
    container_.reserve(tabellen.container.size());
    for (const ContainerBeschreibung& container : tabellen.container) {
        baueContainer(container);
    }

    felder_.reserve(tabellen.felder.size());
    for (const FeldBeschreibung& feld : tabellen.felder) {
        baueFeld(feld, feldData);
    }
    // This waits until the fields are built, since the index field is looked up in
    // felderNachPfad_. A path without a field sets null.
    for (MetaContainer& container : container_) {
        container.setUsbIndexFeld(getFeldNachPfad(container.getUsbIndexFeldPfad()));
    }

    regeln_.reserve(tabellen.regeln.size());
    for (const RegelBeschreibung& regel : tabellen.regeln) {
        baueRegel(regel);
    }

    const std::vector<std::string>& bedingungen = tabellen.applikationsBedingungen;
    eigenschaften_.setWert(KEY_ApplikationsBedingungen, std::set<std::string>(bedingungen.begin(), bedingungen.end()));
    eigenschaften_.setWert(KEY_ContainerListe, alsListe<IMetaContainer>(formulare_));
    eigenschaften_.setWert(KEY_UsbIndexFelderNamen, tabellen.usbIndexFelderNamen);
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::baueContainer(const ContainerBeschreibung& beschreibung) {
    if (pfadOhneLetztenTeil(beschreibung.pfad).empty()) {
        // A path of one part, such as "/AVTALV", has nothing in front of it and makes a form. Its
        // index is the size of formulare_ before the insertion, so the first form gets 0 and the
        // second 1.
        formulare_.push_back(&container_.emplace_back(beschreibung, nullptr, static_cast<int>(formulare_.size())));
    } else {
        // A nested container takes over its parent's form index, so a whole tree shares the index
        // of its form.
        MetaContainer& eltern = getElternVon(beschreibung.pfad);
        eltern.fuegeContainerHinzu(&container_.emplace_back(beschreibung, &eltern, eltern.getFormularIndex()));
    }
    // For a repeated path emplace keeps the first container, unlike the rule indexes, where the
    // last entry wins.
    containerNachPfad_.emplace(container_.back().getPfadName(), &container_.back());
}

void MetaDatenartVZApp::baueFeld(const FeldBeschreibung& beschreibung, const ValidatorFeldData& feldData) {
    MetaContainer& eltern = getElternVon(beschreibung.pfad);
    // The number is the field's position in felder_, read before the field is added, so
    // getFelder()[nummer] is this field.
    const int nummer = static_cast<int>(felder_.size());
    const MetaFeld& feld =
        felder_.emplace_back(*this, getFormat(beschreibung, feldData), eltern, beschreibung, nummer, ebenen_);
    eltern.fuegeFeldHinzu(&feld);
    felderNachName_.trageEin(&feld);
    felderNachPfad_.trageEin(&feld);
}

void MetaDatenartVZApp::baueRegel(const RegelBeschreibung& beschreibung) {
    const MetaRegel& regel = regeln_.emplace_back(*this, beschreibung);
    getElternVon(beschreibung.pfad).fuegeRegelHinzu(&regel);
    regelnNachName_[beschreibung.name] = &regel;
    regelnNachPfad_[beschreibung.pfad] = &regel;
}

MetaContainer& MetaDatenartVZApp::getElternVon(std::string_view pfad) {
    MetaContainer* eltern = finde(containerNachPfad_, pfadOhneLetztenTeil(pfad));
    if (eltern == nullptr) {
        tabellenFehler(pfad, "Der Container ist unbekannt.");
    }
    return *eltern;
}

void MetaDatenartVZApp::setLokalePflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                                              const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                                              const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                                              const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge) {
    eigenschaften_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    eigenschaften_.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    eigenschaften_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    eigenschaften_.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

void MetaDatenartVZApp::setZuordnungsQuelle(IZuordnungsQuelle& quelle, const IMetaDatenartVZApp& zielMeta,
                                            WertZuordnungen wertZuordnungen) {
    quellMetadaten_ = &quelle;
    // boost::any_cast needs the exact stored type, which here is a pointer to const
    // IMetaDatenartVZApp, whatever class the target model has.
    eigenschaften_.setWert(KEY_ZielDatenart, &zielMeta);
    wertZuordnungen_ = std::move(wertZuordnungen);
}

// The constructor calls this to initialise interneDarstellung_, so it must not read members
// declared after that one. A vz of 0 is replaced by ERSATZJAHR.
DarstellungsOptionen MetaDatenartVZApp::erzeugeDarstellungsOptionen(const DarstellungsInformation* info) const {
    return {beschreibung_.dezimaltrenner, info == nullptr ? DarstellungsInformation() : *info,
            beschreibung_.vz == 0 ? ERSATZJAHR : beschreibung_.vz};
}

std::vector<MetaLokalePflichtInfo> MetaDatenartVZApp::getLokalePflichtInfos(std::string_view schluessel) const {
    using Liste = std::vector<MetaLokalePflichtInfo>;
    // Before setLokalePflichtInfos has run, the value is empty and so is the list. An unknown key
    // throws, and a known key that holds another type makes the cast throw.
    const boost::any liste = eigenschaften_.getWert(schluessel);
    return liste.empty() ? Liste() : boost::any_cast<Liste>(liste);
}

const MetaFeld* MetaDatenartVZApp::findeFeld(std::string_view nameOderPfad) const {
    return nameOderPfad.starts_with('/') ? getFeldNachPfad(nameOderPfad) : getFeldNachUniqueName(nameOderPfad);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachUniqueName(std::string_view name) const {
    return felderNachName_.finde(name);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachPfad(std::string_view pfad) const {
    return felderNachPfad_.finde(pfad);
}

const MetaContainer* MetaDatenartVZApp::findeFormular(std::string_view name) const {
    for (const MetaContainer* formular : formulare_) {
        if (formular->getName() == name) {
            return formular;
        }
    }
    return nullptr;
}

const MetaContainer* MetaDatenartVZApp::getContainerNachPfad(std::string_view pfad) const {
    return finde(containerNachPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachPfad(std::string_view pfad) const {
    return finde(regelnNachPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachName(std::string_view name) const {
    return finde(regelnNachName_, name);
}

std::string MetaDatenartVZApp::getVordruckName(const IIdentifier& id) const {
    const MetaFeld* feld = findeFeld(id.getName());
    return feld == nullptr ? "" : feld->getFormularName();
}

std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(const std::string& pfad,
                                                                       const std::string& zielName) const {
    // The key must have the same form as in the map handed to setZuordnungsQuelle: path "/A/1" and
    // target "B" give "/A/1;B". Without an entry, or before that call, the answer is an empty map.
    const auto eintrag = wertZuordnungen_.find(pfad + ';' + zielName);
    return eintrag == wertZuordnungen_.end() ? std::map<std::string, std::string>() : eintrag->second;
}

}  // namespace mirdakrules_25_0
