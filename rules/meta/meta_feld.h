#pragma once

// A field of a data type. Resolve a name once and read the typed members; the keyed queries are a layer over them.
//
//     const MetaFeld* feld = meta.findeFeld("6007011");  // or by path

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/beschreibungen.h"
#include "rules/meta/meta_container.h"
#include "rules/meta/meta_entity.h"

namespace mirdakrules_25_0 {

class DarstellungsInformation;
class DarstellungsOptionen;
class IDefdatenSteuernummer;
class IFormatDefinition;
class MetaDatenartVZApp;

/// The index levels of a field, from its form down to its own rows: each a path and its largest index.
using PfadeUndMaxIndices = std::vector<std::pair<std::string, long>>;

struct ValidType {
    /// The answer of the query "Validierung" when the value could not be tested.
    enum Value { UNGEPRUEFT = 0 };
};

class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IMetaFeld : public IMetaEntity {
public:
    /// The code number at a running form number and a row; empty when there is none.
    virtual std::string getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;
    /// The subject area at a running form number and a row; empty when there is none.
    virtual std::string getSB(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;
    /// A key that takes no parameters is answered as by `getWert`.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const = 0;
    /// Converts from the internal form to a presentation (`info`, may be null) or back.
    /// Throws FormalUngueltigException for a value that does not fit the field.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* info, bool zuDarstellung,
                                    const IDefdatenSteuernummer* defdaten) const = 0;
};

/// Whether the formal check of a field type needs the host's tax-office data.
bool brauchtFinanzamtsdaten(std::string_view feldtyp);

/// Whether the field's query "Validierung" lets the value pass. `defdaten` may be null.
bool nimmtWertAn(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* defdaten);

class MetaFeld final : public IMetaFeld {
public:
    /// The few distinct lists of largest indices, which the fields of a model share.
    using EbenenVorrat = std::set<std::vector<int>>;

    /// `eltern` is the container in which the field lies directly. Every argument must outlive the field.
    MetaFeld(const MetaDatenartVZApp& besitzer, const IFormatDefinition& format, const MetaContainer& eltern,
             const FeldBeschreibung& beschreibung, int interneNummer, EbenenVorrat& ebenen);

    const std::set<std::string>* getSchluessel() const override;
    /// The last element of the path.
    const std::string& getName() const override { return name_; }
    boost::any getWert(std::string_view schluessel) const override;
    std::string getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const override;
    std::string getSB(unsigned long ersterIndex, unsigned long letzterIndex) const override;
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& parameter) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* info, bool zuDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

    /// The formal check of one value: the message of its first error, or an empty text.
    std::string validiere(const std::string& wert, const DarstellungsOptionen* optionen,
                          const IDefdatenSteuernummer* defdaten) const;

    /// A value of this field as the target field would hold it; see TypisierterWert for the last three arguments.
    /// Throws std::runtime_error when it cannot be converted or the target does not accept the result.
    std::string transformiere(const std::string& wert, const IMetaFeld& zielFeld, std::string_view konvertierungsart,
                              const std::string& parameter, bool flag) const;

    const MetaDatenartVZApp& getBesitzer() const { return *besitzer_; }
    /// From 0 to the number of fields less one.
    int getInterneNummer() const { return interneNummer_; }
    const std::string& getUniqueName() const { return beschreibung_->name; }
    const std::string& getPfadName() const { return beschreibung_->pfad; }
    /// Never null.
    const IFormatDefinition* getFormatDefinition() const { return format_; }
    /// "String", "GeldBetragMitCent", "Steuernummer" and so on.
    std::string getFeldtyp() const;

    /// The form: the field's top-level container. Never null.
    const MetaContainer* getContainer() const { return formular_; }
    int getFormularIndex() const { return formular_->getFormularIndex(); }
    const std::string& getFormularName() const { return formular_->getName(); }
    bool hatUSB() const { return formular_->hatUSB(); }
    /// The largest sub-area number, -2 on a form without sub-areas.
    int getMaxUSB() const { return maxUSB_; }

    /// How many indices an identifier of the field has, not counting the sub-area. A field of this model has at least
    /// one: its own rows are always the last level.
    std::size_t getAnzahlEbenen() const { return maxIndizes_->size(); }
    /// The largest index per level: first the running form number, last the row.
    const std::vector<int>& getMaxIndizes() const { return *maxIndizes_; }
    int getMaxZeile() const { return beschreibung_->maxZeile; }
    PfadeUndMaxIndices getPfadeUndMaxIndices() const;

    const std::vector<KennzahlBeschreibung>& getKennzahlen() const { return beschreibung_->kennzahlen; }
    /// One letter, or empty.
    std::string_view getFormatKennzeichen() const;
    std::string_view getEingefuegtKennzeichen() const { return beschreibung_->eingefuegtKennzeichen; }
    std::string_view getSonderdruck() const { return beschreibung_->sonderdruck; }
    std::string_view getVordruckZeilennummer() const { return beschreibung_->vordruckZeilennummer; }
    std::string_view getDruckText() const { return beschreibung_->druckText; }
    std::string_view getOberflaechenText() const { return beschreibung_->oberflaechenText; }
    bool istErsteSeiteFeld() const { return beschreibung_->ersteSeiteFeld; }
    bool istGlobalesFeld() const { return beschreibung_->globalesFeld; }
    bool istNutzdatenFeld() const { return beschreibung_->nutzdatenFeld; }

    /// Whether the field is mandatory in every declaration, for some running form number.
    bool istGlobalesPflichtfeld() const {
        return beschreibung_->pflichtfeld || !beschreibung_->pflichtfeldNummern.empty();
    }
    /// The running form numbers at which the field is mandatory; 0 stands for all.
    std::vector<int> getPflichtfeldListe() const;
    /// The same, once the field's form is present.
    std::vector<int> getVordruckPflichtfeldListe() const;

private:
    const KennzahlBeschreibung* findeKennzahl(unsigned long ersterIndex, unsigned long letzterIndex) const;

    const MetaDatenartVZApp* besitzer_;
    const FeldBeschreibung* beschreibung_;
    const IFormatDefinition* format_;
    const MetaContainer* eltern_;
    const MetaContainer* formular_;
    int interneNummer_;
    int maxUSB_;
    const std::vector<int>* maxIndizes_;
    std::string name_;
};

}  // namespace mirdakrules_25_0
