#pragma once

// The format of a predefined field type, such as a tax number or an IBAN. The type's verifier judges the value.

#include "rules/fieldtypes/vordefinierter_typ_pruefer.h"
#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertParameter& parameter);

    /// Throws std::runtime_error if there is no type of that name.
    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::Vordefiniert; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

    /// `check` applies it to e-mail addresses only; the other verifiers know their own lengths.
    int pruefeLaenge(const PruefKontext& kontext) const;

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    VordefiniertParameter parameter_;
    VordefinierterTypPruefer pruefer_;
};

}  // namespace mirdakrules_25_0
