/*
 * Serves the validation view from three places: the owning model for fields and descriptor flags,
 * the field data for formats, and its own members for the texts, the index field names and the
 * allowed characters. Apart from the allowed characters, nothing here changes after construction.
 */
#pragma once

// The validation view over a meta model, which creates and owns it.

#include <string>
#include <vector>

#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0 {

// Because of its reference members, an object of this class cannot be assigned to.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    // `besitzer` and `feldData` are stored by reference, so a temporary must not be passed.
    MetaDataValidierungIntern(const MetaDatenartVZApp& besitzer, const DatenartTabellen& tabellen,
                              const ValidatorFeldData& feldData);

    const MetaDatenartVZApp& getModell() const override { return besitzer_; }
    // Null for an unknown field; getFeld turns that null into an exception.
    const MetaFeld* findeFeld(std::string_view nameOderPfad) const override {
        return besitzer_.findeFeld(nameOderPfad);
    }
    const MetaFeld& getFeld(std::string_view nameOderPfad) const override;

    // Replaces the whole table, and references obtained earlier from getErlaubteZeichen then show
    // the new content. There is no lock, so it must not run while another thread reads the table.
    void setErlaubteZeichen(const std::vector<bool>& erlaubteZeichen) override { erlaubteZeichen_ = erlaubteZeichen; }
    const std::vector<bool>& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { return usbIndexFelderNamen_; }
    const boost::gregorian::date* getStartDatum() const override { return startDatum_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    // Read from the model's descriptor at each call, not from a copy.
    bool istVZbasiert() const override { return besitzer_.getBeschreibung().vzBasiert; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return appVersion_; }
    const std::string& getVersion() const override { return version_; }
    char getDezimalTrenner() const override { return besitzer_.getBeschreibung().dezimaltrenner; }
    int getJahrFuerDatumsergaenzung() const override;
    bool istVZZahl() const override { return besitzer_.getBeschreibung().vzZahl; }
    bool istRondModus() const override { return rondModus_; }
    const std::map<std::string_view, const IFormatDefinition*>& getFeldFormate() const override;

    // The test that does not throw, for callers unsure whether a field exists.
    bool istMetaFeld(std::string_view nameOderPfad) const override { return findeFeld(nameOderPfad) != nullptr; }
    const std::string& getUniqueName(std::string_view nameOderPfad) const override;
    const std::string& getPfadName(std::string_view name) const override;
    PfadeUndMaxIndices getPfadeUndMaxIndices(std::string_view name) const override;
    int getInterneNummer(std::string_view name) const override;
    const std::string& getFormular(std::string_view name) const override;
    int getMaxUSB(std::string_view name) const override;
    bool hatUSB(std::string_view name) const override;
    int getMaxZeile(std::string_view name) const override;

private:
    // Finds by unique name only and throws std::invalid_argument when there is no such field.
    const MetaFeld& getFeldNachName(std::string_view name) const;

    const MetaDatenartVZApp& besitzer_;
    const ValidatorFeldData& feldData_;
    // Empty until setErlaubteZeichen is called, so a reader must check the size before indexing.
    std::vector<bool> erlaubteZeichen_;
    std::vector<std::string> usbIndexFelderNamen_;
    // Borrowed from the tables and not deleted here.
    const boost::gregorian::date* startDatum_;
    bool rondModus_;
    std::string anwendung_;
    std::string datenart_;
    // The year as text, empty for 0. It is kept as a member because getVZ returns a reference.
    std::string vz_;
    std::string appVersion_;
    std::string version_;
};

}  // namespace mirdakrules_25_0
