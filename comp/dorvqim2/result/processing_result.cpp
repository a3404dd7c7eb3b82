#include "comp/dorvqim2/result/processing_result.h"

namespace dorv::qim2 {

void ProcessingResult::addError(const std::string& nutzdatenticket, int fehlerId, const std::string& text) {
    addError({.nutzdatenticket = nutzdatenticket, .fachlicheId = std::to_string(fehlerId), .text = text});
}

void ProcessingResult::addError(const std::string& nutzdatenticket, int fehlerId, const ProcessingContext& context) {
    std::string text;
    context.getMessageSource()->getMessage(text, fehlerId);
    addError(nutzdatenticket, fehlerId, text);
}

}  // namespace dorv::qim2
