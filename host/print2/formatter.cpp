#include "host/print2/formatter.h"

namespace dorv::print2 {
namespace {

bool wantsDisplayText(const FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> local;
    std::string mark;
    return state && state->getVariables(local, FormatState::SCOPE_LOCAL) &&
           local->getStringVariable(CONTEXT_KEY_OBERFLAECHENWERT, mark) && mark == "ja";
}

}  // namespace

std::string Formatter::format(const FieldContext& context, std::string& kennzahlValue) const {
    const DataField& field = context.getField();
    kennzahlValue = field.getValue();
    if (context.getPrintDaten() && wantsDisplayText(context.getFormatState())) {
        std::string displayText = context.getPrintDaten()->getOberflaechenwert(field.getId(), field.getValue());
        if (!displayText.empty()) {
            return displayText;
        }
    }
    return field.getValue();
}

const Formatter& FormatterFactory::getInstance(std::string_view) {
    static constexpr Formatter PLAIN;
    return PLAIN;
}

}  // namespace dorv::print2
