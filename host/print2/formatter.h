#pragma once

// Turns a value into its printed text. The stand-in has one formatter for all formats, which changes next to nothing.

#include <string>
#include <string_view>
#include <utility>

#include "host/plugin2/print.h"
#include "host/print2/data_field.h"
#include "host/print2/format_state.h"

namespace dorv::print2 {

/// Local text: "ja" for a field that is printed as the display text of its value.
inline constexpr std::string_view CONTEXT_KEY_OBERFLAECHENWERT = "oberflaechenwertDrucken";

/// Owns nothing; the state and the view may stay null.
class FieldContext {
public:
    explicit FieldContext(const DataField& field) : field_(field) {}

    const DataField& getField() const { return field_; }
    /// The assessment year.
    const std::string& getVZ() const { return vz_; }
    const FormatState* getFormatState() const { return state_; }
    const plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }

    void setVZ(std::string vz) { vz_ = std::move(vz); }
    void setFormatState(const FormatState* state) { state_ = state; }
    void setPrintDaten(const plugin2::iface::IPrintDaten* daten) { daten_ = daten; }

private:
    const DataField& field_;
    std::string vz_;
    const FormatState* state_ = nullptr;
    const plugin2::iface::IPrintDaten* daten_ = nullptr;
};

class DORV_EXPORT Formatter {
public:
    /// Answers the text for people; `kennzahlValue` receives what is printed beside the code number.
    std::string format(const FieldContext& context, std::string& kennzahlValue) const;
};

struct DORV_EXPORT FormatterFactory {
    static const Formatter& getInstance(std::string_view formatName);
};

}  // namespace dorv::print2
