#pragma once

// The format of numbers and money amounts.

#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

class FormatDefinitionZahl final : public IFormatDefinition {
public:
    /// Throws std::runtime_error for a bound that is no number.
    explicit FormatDefinitionZahl(const ZahlParameter& parameter);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    /// The format's zero: "0,00" for exactly two decimals, but "0" whenever a most number of decimals is set.
    std::string beschreibung(const IMetaDataValidierung* meta, const DarstellungsInformation* info) const override;
    FormatArt getArt() const override { return FormatArt::Zahl; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    ZahlParameter parameter_;
};

}  // namespace mirdakrules_25_0
