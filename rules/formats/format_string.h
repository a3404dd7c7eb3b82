#pragma once

// The format of free texts and of closed and open lists of values.

#include <optional>

#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"
#include "rules/values/muster.h"

namespace mirdakrules_25_0 {

class FormatDefinitionString final : public IFormatDefinition {
public:
    /// Throws std::runtime_error for a malformed pattern.
    explicit FormatDefinitionString(const StringParameter& parameter);
    /// Throws std::out_of_range if there are display texts, but fewer than values.
    explicit FormatDefinitionString(const EnumerationParameter& parameter);
    explicit FormatDefinitionString(const OffeneEnumerationParameter& parameter);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::String; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

    /// The lengths that a field of this format reports; `getWert` answers the enforced ones.
    int getMinLaengeMeta() const { return text_.minLaengeMeta; }
    int getMaxLaengeMeta() const { return text_.maxLaengeMeta; }

private:
    FormatDefinitionString(std::string feldtyp, const StringParameter& text);

    bool passt(std::string_view wert, const DarstellungsOptionen& optionen) const;
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    StringParameter text_;
    /// Null if the text has no pattern.
    const Muster* muster_ = nullptr;
    /// Set for a closed list only. It has no display texts, or one for each value.
    std::optional<EnumerationParameter> liste_;
};

}  // namespace mirdakrules_25_0
