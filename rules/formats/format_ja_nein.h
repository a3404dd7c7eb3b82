#pragma once

// The formats of check boxes. The presentation options may replace the texts for yes and no.

#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

/// A box that is ticked or absent.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaParameter& parameter);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::Ja; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    std::string_view wertWahr_;
};

/// A choice between yes and no.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinParameter& parameter);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::JaNein; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    std::string_view wertWahr_;
    std::string_view wertFalsch_;
};

}  // namespace mirdakrules_25_0
