#pragma once

// The meta model: the complete description of one data type and year. It is immutable once it is set up, and every
// entity that it hands out lives as long as it does.
//
//     const MetaDatenartVZApp modell(tabellen, feldData);
//     const MetaFeld* feld = modell.findeFeld("/AVTALV/AnlTALVAnlV811/6007011");

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/meta/beschreibungen.h"
#include "rules/meta/meta_container.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/meta_entity.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/namens_index.h"

namespace mirdakrules_25_0 {

class IIdentifier;
class IZuordnungsQuelle;
class MetaLokalePflichtInfo;
class ValidatorFeldData;

class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// A key that takes no parameters is answered as by `getWert`.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const = 0;
    /// What the query "MetaFeld" answers, in one hash lookup: null when unknown.
    virtual const MetaFeld* findeFeld(std::string_view nameOderPfad) const = 0;
    /// The top-level containers in table order; a form's position is its `getFormularIndex`.
    virtual const std::vector<const MetaContainer*>& getFormulare() const = 0;
    /// Whether the model stands in for another one.
    virtual bool istStellvertreter() const { return false; }
};

class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// The value mappings of enumerations, by the source field's path, ";" and the target field's name.
    using WertZuordnungen = std::map<std::string, std::map<std::string, std::string>>;

    /// The field table and the registry must outlive the model. Tables that do not fit together throw
    /// std::runtime_error.
    MetaDatenartVZApp(const DatenartTabellen& tabellen, const ValidatorFeldData& feldData);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    void setLokalePflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                               const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                               const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                               const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge);

    /// Completes the model of a source data type, one whose tables have `rondModus`, before its first use. The source
    /// and the target's model must outlive every query.
    void setZuordnungsQuelle(IZuordnungsQuelle& quelle, const IMetaDatenartVZApp& zielMeta,
                             WertZuordnungen wertZuordnungen);

    /// The keys that the model offers. `getWert` also accepts the data-transfer keys that are not among them.
    const std::set<std::string>* getSchluessel() const override { return &angeboteneSchluessel_; }
    const std::string& getName() const override { return name_; }
    boost::any getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const override;

    /// The local mandatory-field rules stored under one of their four keys.
    std::vector<MetaLokalePflichtInfo> getLokalePflichtInfos(std::string_view schluessel) const;

    const DatenartBeschreibung& getBeschreibung() const { return beschreibung_; }
    IMetaDataValidierung* getMetaDataValidierung() { return validierung_.get(); }
    const IMetaDataValidierung* getMetaDataValidierung() const { return validierung_.get(); }

    /// The options for values in a presentation; null stands for the internal form.
    DarstellungsOptionen erzeugeDarstellungsOptionen(const DarstellungsInformation* info) const;
    const DarstellungsOptionen& getInterneDarstellung() const { return *interneDarstellung_; }

    /// By internal number.
    std::span<const MetaFeld> getFelder() const { return felder_; }
    const std::vector<const MetaContainer*>& getFormulare() const final { return formulare_; }

    // Each lookup answers null when there is no such entity.
    const MetaFeld* findeFeld(std::string_view nameOderPfad) const final;
    const MetaFeld* getFeldNachUniqueName(std::string_view name) const;
    const MetaFeld* getFeldNachPfad(std::string_view pfad) const;
    /// By name, such as "TALV".
    const MetaContainer* findeFormular(std::string_view name) const;
    const MetaContainer* getContainerNachPfad(std::string_view pfad) const;
    const MetaRegel* getRegelNachPfad(std::string_view pfad) const;
    const MetaRegel* getRegelNachName(std::string_view name) const;

    /// The name of the field's form; empty for an unknown field.
    std::string getVordruckName(const IIdentifier& id) const;
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfad, const std::string& zielName) const;

private:
    template <class Entity>
    using Index = std::unordered_map<std::string_view, Entity*>;

    void baueContainer(const ContainerBeschreibung& beschreibung);
    void baueFeld(const FeldBeschreibung& beschreibung, const ValidatorFeldData& feldData);
    void baueRegel(const RegelBeschreibung& beschreibung);
    MetaContainer& getElternVon(std::string_view pfad);
    void pruefeQuelldatenart(std::string_view schluessel) const;
    /// Nothing for a key that is no data transfer.
    std::optional<boost::any> beantworteUebernahme(std::string_view schluessel,
                                                   const std::vector<boost::any>& parameter) const;

    DatenartBeschreibung beschreibung_;
    std::string name_;
    bool rondModus_;
    std::unique_ptr<const DarstellungsOptionen> interneDarstellung_;
    IZuordnungsQuelle* quellMetadaten_ = nullptr;
    WertZuordnungen wertZuordnungen_;
    MetaEntity eigenschaften_;
    std::set<std::string> angeboteneSchluessel_;

    // Sized once, so that the entities stay where they are.
    std::vector<MetaContainer> container_;
    std::vector<MetaFeld> felder_;
    std::vector<MetaRegel> regeln_;
    MetaFeld::EbenenVorrat ebenen_;

    std::vector<const MetaContainer*> formulare_;
    Index<MetaContainer> containerNachPfad_;
    NamensIndex<MetaFeld, &MetaFeld::getUniqueName> felderNachName_;
    NamensIndex<MetaFeld, &MetaFeld::getPfadName> felderNachPfad_;
    Index<const MetaRegel> regelnNachName_;
    Index<const MetaRegel> regelnNachPfad_;

    std::unique_ptr<IMetaDataValidierung> validierung_;
};

}  // namespace mirdakrules_25_0
