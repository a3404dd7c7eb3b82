#include "host/print2/variables.h"

#include "util/strings.h"

namespace dorv::print2 {

bool SimplyTypedMap::getStringVariable(std::string_view name, std::string& out) const {
    const Text* text = std::get_if<Text>(find(name));
    if (text) {
        out = text->characters;
    }
    return text != nullptr;
}

bool SimplyTypedMap::getIntVariable(std::string_view name, std::int32_t& out) const {
    const std::int32_t* number = std::get_if<std::int32_t>(find(name));
    if (number) {
        out = *number;
    }
    return number != nullptr;
}

void SimplyTypedMap::setStringVariable(std::string_view name, std::string text) {
    set(name, Text{.characters = std::move(text)});
}

void SimplyTypedMap::setIntVariable(std::string_view name, std::int32_t number) {
    set(name, number);
}

void SimplyTypedMap::setUnsignedVariable(std::string_view name, std::uint32_t number) {
    set(name, number);
}

void SimplyTypedMap::setTemplateText(std::string_view name, std::string text) {
    set(name, Text{.characters = std::move(text), .isFromTemplate = true});
}

void SimplyTypedMap::setAll(const SimplyTypedMap& other) {
    for (const auto& [name, value] : other.entries_) {
        set(name, value);
    }
}

const SimplyTypedMap::Value* SimplyTypedMap::find(std::string_view name) const {
    for (const auto& [known, value] : entries_) {
        if (known == name) {
            return &value;
        }
    }
    return nullptr;
}

void SimplyTypedMap::set(std::string_view name, Value value) {
    constexpr std::size_t USUAL_SIZE = 24;
    if (const Value* earlier = SimplyTypedMap::find(name)) {
        const_cast<Value&>(*earlier) = std::move(value);
        return;
    }
    entries_.reserve(USUAL_SIZE);
    entries_.emplace_back(name, std::move(value));
}

const SimplyTypedMap::Value* FormatStateVariables::find(std::string_view name) const {
    const Value* own = SimplyTypedMap::find(name);
    return own || !enclosing_ ? own : enclosing_->find(name);
}

bool FormatStateVariables::append(std::string& out, const Value* value) {
    const std::size_t before = out.size();
    if (const auto* text = std::get_if<Text>(value)) {
        out += text->characters;
    } else if (const auto* number = std::get_if<std::int32_t>(value)) {
        out += std::to_string(*number);
    } else if (const auto* count = std::get_if<std::uint32_t>(value)) {
        out += std::to_string(*count);
    }
    return out.size() > before;
}

bool FormatStateVariables::appendExpanded(std::string& out, std::string_view templateText) const {
    bool complete = true;
    std::string_view rest = templateText;
    while (true) {
        const std::size_t open = rest.find("${");
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) {
            out += rest;
            return complete;
        }
        // A backslash defers a reference until the pages are counted. Here that is no later than now.
        const bool deferred = open > 0 && rest[open - 1] == '\\';
        out += rest.substr(0, deferred ? open - 1 : open);
        complete &= append(out, find(rest.substr(open + 2, close - open - 2)));
        rest.remove_prefix(close + 1);
    }
}

bool FormatStateVariables::appendPrinted(std::string& out, std::string_view name) const {
    const Value* value = find(name);
    const Text* text = std::get_if<Text>(value);
    return text && text->isFromTemplate ? appendExpanded(out, text->characters) : append(out, value);
}

void PrintUtil_splitStringX(std::string_view text, std::string_view separators, std::vector<std::string>& pieces) {
    for (std::string& piece : util::split(text, separators)) {
        if (!util::trimInPlace(piece).empty()) {
            pieces.push_back(std::move(piece));
        }
    }
}

}  // namespace dorv::print2
