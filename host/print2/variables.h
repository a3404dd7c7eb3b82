#pragma once

// Named texts and numbers: the parameters of a print class, and the stores from which layouts are filled.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/print2/object.h"

namespace dorv::print2 {

/// A getter answers false, and leaves `out` alone, when the name is unset or holds another type.
class DORV_EXPORT SimplyTypedMap : public BaseObject {
public:
    bool hasVariable(std::string_view name) const { return find(name) != nullptr; }
    bool getStringVariable(std::string_view name, std::string& out) const;
    bool getIntVariable(std::string_view name, std::int32_t& out) const;

    void setStringVariable(std::string_view name, std::string text);
    void setIntVariable(std::string_view name, std::int32_t number);
    void setUnsignedVariable(std::string_view name, std::uint32_t number);
    /// A text that the template itself gives. No other text may refer to variables.
    void setTemplateText(std::string_view name, std::string text);
    void setAll(const SimplyTypedMap& other);

protected:
    struct Text {
        std::string characters;
        bool isFromTemplate = false;
    };
    using Value = std::variant<Text, std::int32_t, std::uint32_t>;

    virtual const Value* find(std::string_view name) const;

private:
    void set(std::string_view name, Value value);

    /// Every printed value fills a new store with some twenty names, and at that size a list is quickest.
    std::vector<std::pair<std::string, Value>> entries_;
};

/// The store of one scope. A read falls through to the enclosing stores; a write stays here.
class DORV_EXPORT FormatStateVariables final : public SimplyTypedMap {
public:
    explicit FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> enclosing = {}, unsigned contextId = 0)
        : enclosing_(std::move(enclosing)), contextId_(contextId) {}

    unsigned getContextId() const { return contextId_; }
    const BaseIntrusivePtr<FormatStateVariables>& getEnclosing() const { return enclosing_; }
    bool hasOwnVariable(std::string_view name) const { return SimplyTypedMap::find(name) != nullptr; }

    /// Appends the text with each "${name}" replaced, once. False when one of the names is unset or empty.
    bool appendExpanded(std::string& out, std::string_view templateText) const;
    /// Appends the variable as it is printed: expanded if it is the template's text, else as it stands.
    bool appendPrinted(std::string& out, std::string_view name) const;

private:
    const Value* find(std::string_view name) const override;
    static bool append(std::string& out, const Value* value);

    BaseIntrusivePtr<FormatStateVariables> enclosing_;
    unsigned contextId_;
};

/// The pieces between the separators, without the blanks around them; empty ones are left out.
DORV_EXPORT void PrintUtil_splitStringX(std::string_view text, std::string_view separators,
                                        std::vector<std::string>& pieces);

}  // namespace dorv::print2
