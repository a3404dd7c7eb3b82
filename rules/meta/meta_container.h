#pragma once

// A form, or a group inside one, with the containers, fields and rules that lie directly in it.

#include <string>
#include <vector>

#include "rules/meta/beschreibungen.h"
#include "rules/meta/meta_entity.h"

namespace mirdakrules_25_0 {

class MetaFeld;
class MetaRegel;

class IMetaContainer : public IMetaEntity {};

class MetaContainer final : public IMetaContainer {
public:
    /// `eltern` is null for a form; `formularIndex` is that of the form which the container is or lies in.
    MetaContainer(const ContainerBeschreibung& beschreibung, const MetaContainer* eltern, int formularIndex);

    const std::set<std::string>* getSchluessel() const override;
    const std::string& getName() const override { return name_; }
    boost::any getWert(std::string_view schluessel) const override;

    const std::string& getPfadName() const { return pfadName_; }
    const MetaContainer* getEltern() const { return eltern_; }
    /// The position of the container's form among the forms of the data type.
    int getFormularIndex() const { return formularIndex_; }
    /// 0 when the container is no index level.
    int getMaxIndex() const { return maxIndex_; }
    bool hatUSB() const { return maxUSB_ != KEIN_MAX_USB; }
    int getMaxUSB() const { return maxUSB_; }
    bool hatGleicheKennzahlen() const { return gleicheKennzahlen_; }
    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    /// The field that numbers the sub-areas of a form, or null.
    const MetaFeld* getUsbIndexFeld() const { return usbIndexFeld_; }

    const std::vector<const MetaContainer*>& getContainer() const { return container_; }
    const std::vector<const MetaFeld*>& getFelder() const { return felder_; }
    const std::vector<const MetaRegel*>& getRegeln() const { return regeln_; }

    void fuegeContainerHinzu(const MetaContainer* container) { container_.push_back(container); }
    void fuegeFeldHinzu(const MetaFeld* feld) { felder_.push_back(feld); }
    void fuegeRegelHinzu(const MetaRegel* regel) { regeln_.push_back(regel); }
    void setUsbIndexFeld(const MetaFeld* feld) { usbIndexFeld_ = feld; }

private:
    std::string name_;
    std::string pfadName_;
    const MetaContainer* eltern_;
    int formularIndex_;
    int maxIndex_;
    int maxUSB_;
    bool gleicheKennzahlen_;
    std::string usbIndexFeldPfad_;
    const MetaFeld* usbIndexFeld_ = nullptr;
    std::vector<const MetaContainer*> container_;
    std::vector<const MetaFeld*> felder_;
    std::vector<const MetaRegel*> regeln_;
};

}  // namespace mirdakrules_25_0
