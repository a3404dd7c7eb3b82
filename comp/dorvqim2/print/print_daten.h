#pragma once

// The view of one payload block that the host's print engine walks. It owns nothing and keeps nothing: each answer
// comes from the block or from the meta model.

#include <memory>
#include <string>

#include "comp/dorvqim2/data/qim_daten.h"
#include "comp/dorvqim2/host_interfaces.h"
#include "host/plugin2/print.h"
#include "rules/api/mr_validator.h"

namespace mirdakrules_25_0 {
class IMetaFeld;
}

namespace dorv::qim2 {

class PrintDaten final : public IPrintDaten {
public:
    /// `index` counts from 0. The logger may be null.
    PrintDaten(QIMDaten* block, unsigned index, unsigned count, mirdakrules_25_0::IMRValidator* validator,
               IFlagSource* flagSource, IProcessingEnvironment* druckKontext, IPluginLogger* logger);

    // Both are empty for an identifier that is not the plug-in's own.
    std::string getWert(const IPrintIdentifier& id) const override;
    std::string getFeldname(const IPrintIdentifier& id) const override;

    IPrintDatenIterator* getIterator() const override;
    // A block knows its fields by path, and these two find only the first row outside the participants.
    bool getIterator(const std::string& feldName, std::shared_ptr<IPrintDatenIterator>& iterator) const override;
    bool existiertFeld(const std::string& feldName) const override;
    bool getPfadName(const std::string& feldName, std::string& pfadName) const override;

    // An unknown field is logged, and answered with an empty text, 0 or false.
    std::string getKennzahl(const IPrintIdentifier& id) const override;
    std::string getSachbereich(const IPrintIdentifier& id) const override;
    std::string getFeldtyp(const IPrintIdentifier& id) const override;
    std::string istSonderdruck(const IPrintIdentifier& id) const override;
    std::string getFormat(const IPrintIdentifier& id) const override;
    /// -1 for a field that is no number.
    int getNachkommastellen(const IPrintIdentifier& id) const override;
    bool istErsteSeiteFeld(const IPrintIdentifier& id) const override;
    /// Empty for a field without a value list; the value itself wherever else there is no display text.
    std::string getOberflaechenwert(const std::string& feldName, const std::string& wert) const override;

    bool istMerkmalGesetzt(const std::string&) const override { return false; }
    bool sindFeldnamenEindeutig() const override;
    IFlagSource* getFlagSource() const override { return flagSource_; }
    IProcessingEnvironment* getDruckKontext() const override { return druckKontext_; }
    INutzdatenblock* getNutzdatenblock() const override { return block_; }
    unsigned getIndex() const override { return index_; }
    unsigned getAnzahl() const override { return count_; }

private:
    const mirdakrules_25_0::IMetaFeld* findeMetaFeld(const std::string& feldName) const;
    QIMIdentifier getErsteStelle(const std::string& feldName) const;

    QIMDaten* block_;
    unsigned index_;
    unsigned count_;
    mirdakrules_25_0::IMRValidator* validator_;
    IFlagSource* flagSource_;
    IProcessingEnvironment* druckKontext_;
    IPluginLogger* logger_;
};

}  // namespace dorv::qim2
