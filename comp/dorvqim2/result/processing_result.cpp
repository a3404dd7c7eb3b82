#include "comp/dorvqim2/result/processing_result.h"

#include <utility>

namespace dorv::qim2 {

void ProcessingResult::addError(ResultEntry entry) {
    if (hasRoomForError()) {
        errors_.push_back(std::move(entry));
    }
}

void ProcessingResult::addError(const std::string& nutzdatenticket, int fehlerId, const std::string& text) {
    addError({.nutzdatenticket = nutzdatenticket, .fachlicheId = std::to_string(fehlerId), .text = text});
}

void ProcessingResult::addError(const std::string& nutzdatenticket, int fehlerId, const ProcessingContext& context) {
    std::string text;
    context.getMessageSource()->getMessage(text, fehlerId);
    addError(nutzdatenticket, fehlerId, text);
}

void ProcessingResult::addHint(ResultEntry entry) {
    if (hasRoomForHint()) {
        hints_.push_back(std::move(entry));
    }
}

}  // namespace dorv::qim2
