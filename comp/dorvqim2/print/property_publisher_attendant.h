#pragma once

// Copies the properties of each printed value into its local store, where layouts and conditions find them. With the
// parameter "exportModus" = "MAPPING" they get the template's names ("feld.wert.laenge"); else they keep their own.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/print2/print_classes.h"

namespace dorv::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    enum class ExportModus { DURCHREICHEN = 1, MAPPING = 2 };

    void beginIteration(FormatState* state, const Group* group) override;
    void beginField(FormatState* state, const Field* field, DataField* daten) override;

    virtual void initMapping();
    /// False, with `variable` unchanged, for a property that is not published.
    virtual bool mapPropertyName(const std::string& property, std::string& variable) const;

private:
    ExportModus exportModus_ = ExportModus::DURCHREICHEN;
    /// From property to variable.
    std::span<const std::pair<std::string_view, std::string_view>> propertyMapping_;
};

}  // namespace dorv::print2
