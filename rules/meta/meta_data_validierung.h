#pragma once

// The view of a data type that a validation run, the rule runtime and the format checks read.
// Code that asks several things about a field resolves it once, with `findeFeld`.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/meta_feld.h"

namespace mirdakrules_25_0 {

/// `name` is always a unique name. An unknown one throws std::invalid_argument unless another answer is given.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    virtual const MetaDatenartVZApp& getModell() const = 0;
    /// Null when unknown.
    virtual const MetaFeld* findeFeld(std::string_view nameOderPfad) const = 0;
    /// Throws std::invalid_argument when unknown.
    virtual const MetaFeld& getFeld(std::string_view nameOderPfad) const = 0;

    virtual void setErlaubteZeichen(const std::vector<bool>& erlaubteZeichen) = 0;
    /// Indexed by `unsigned char`; empty until it is set.
    virtual const std::vector<bool>& getErlaubteZeichen() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
    virtual const boost::gregorian::date* getStartDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    /// Empty in a data type without a year.
    virtual const std::string& getVZ() const = 0;
    /// Empty in a data type without one.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimalTrenner() const = 0;
    virtual int getJahrFuerDatumsergaenzung() const = 0;
    virtual bool istVZZahl() const = 0;
    virtual bool istRondModus() const = 0;
    /// By unique name.
    virtual const std::map<std::string_view, const IFormatDefinition*>& getFeldFormate() const = 0;

    virtual bool istMetaFeld(std::string_view nameOderPfad) const = 0;
    virtual const std::string& getUniqueName(std::string_view nameOderPfad) const = 0;
    virtual const std::string& getPfadName(std::string_view name) const = 0;
    virtual PfadeUndMaxIndices getPfadeUndMaxIndices(std::string_view name) const = 0;
    virtual int getInterneNummer(std::string_view name) const = 0;
    virtual const std::string& getFormular(std::string_view name) const = 0;
    /// -2 for an unknown name and on a form without sub-areas.
    virtual int getMaxUSB(std::string_view name) const = 0;
    virtual bool hatUSB(std::string_view name) const = 0;
    /// 0 for an unknown name.
    virtual int getMaxZeile(std::string_view name) const = 0;
};

}  // namespace mirdakrules_25_0
