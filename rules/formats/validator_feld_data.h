#pragma once

// The format registry of one data type: it builds a definition for each entry of the format table, owns them all, and
// finds them by parameter record or by field name.
//
//     static const ValidatorFeldData feldData(FORMATE, FELDER);

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

class ValidatorFeldData {
public:
    using FormateNachParameter = std::map<const void*, std::unique_ptr<const IFormatDefinition>>;
    using FormateNachName = std::map<std::string_view, const IFormatDefinition*>;

    /// `felder` is a range of records with a `name`, a `pfad` and a FormatEintrag `format`. Both tables must outlive
    /// the registry; an entry without a record ends the format table early.
    /// Throws std::runtime_error for a name that occurs twice, and for a field whose format is not in the table, which
    /// it names by its path.
    template <class Felder>
    ValidatorFeldData(std::span<const FormatEintrag> formatTabelle, const Felder& felder) {
        erzeugeFormate(formatTabelle);
        for (const auto& feld : felder) {
            trageFeldEin(feld.name, feld.pfad, feld.format);
        }
    }

    const FormateNachName& getFormate() const { return formate_; }
    const FormateNachParameter& getFeldFormate() const { return feldFormate_; }

    /// The definition of an entry of the format table; throws std::runtime_error for any other.
    const IFormatDefinition& getFormat(const FormatEintrag& eintrag) const;

private:
    void erzeugeFormate(std::span<const FormatEintrag> formatTabelle);
    void trageFeldEin(std::string_view name, std::string_view pfad, const FormatEintrag& format);

    FormateNachParameter feldFormate_;
    FormateNachName formate_;
};

}  // namespace mirdakrules_25_0
