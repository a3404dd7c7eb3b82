#include "host/print2/engine/renderer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "util/strings.h"

namespace dorv::print2 {
namespace {

using Kind = Element::Kind;
using Value = DataSetServiceDORVDataImpl::Value;
using Attendant = IteratorAttendant;

constexpr std::string_view CELL_SEPARATOR = " | ";
constexpr std::string_view SPACE_BEFORE = "haru.platzDavor";

/// A value to print, and the position of its field in the template.
struct Entry {
    std::size_t field;
    const Value* value;
};

/// The values below an element, in the order of their fields. An element hands each child its share, so the work grows
/// with the values that are there, not with the places where one could be.
using Entries = std::span<Entry>;

/// Hands out the entries by participant, form number or row, ascending.
template <class Action>
void forEachGroup(Entries entries, int Value::*key, const Action& action) {
    const auto keyOf = [key](const Entry& entry) { return entry.value->*key; };
    std::ranges::stable_sort(entries, {}, keyOf);
    for (auto first = entries.begin(); first != entries.end();) {
        const int number = keyOf(*first);
        const auto last = std::ranges::upper_bound(first, entries.end(), number, {}, keyOf);
        action(number, Entries(first, last));
        first = last;
    }
}

class Renderer {
public:
    Renderer(const PageDescription& description, FormatState& state, DataSetServiceDORVDataImpl& service)
        : description_(description), state_(state), service_(service) {}

    std::string render() && {
        for (const Element& output : description_.outputs) {
            walk(output, {});
        }
        std::vector<Entry> entries;
        for (std::size_t field = 0; field < description_.fieldPaths.size(); ++field) {
            for (const Value& value : service_.getValues(description_.fieldPaths[field])) {
                entries.push_back({field, &value});
            }
        }
        walk(description_.runData, entries);
        return std::move(text_);
    }

private:
    void walk(const Element& element, Entries entries) {
        switch (element.kind) {
            case Kind::OUTPUT:
                return printOutput(element);
            case Kind::ITERATION:
                return print(element, entries, &Attendant::beginIteration, &Attendant::endIteration);
            case Kind::STATIC_TEXT:
                return print(element, entries, &Attendant::beginStaticField, &Attendant::endStaticField);
            case Kind::TRIGGER:
                return print(element, entries, &Attendant::beginTrigger, &Attendant::endTrigger);
            case Kind::BLOCK:
                if (!entries.empty()) {
                    print(element, entries, &Attendant::beginBlock, &Attendant::endBlock);
                }
                return;
            case Kind::SUB_AREA:
                return forEachGroup(entries, &Value::participant, [&](int participant, Entries group) {
                    if (participant == DataSetServiceDORVDataImpl::NO_PARTICIPANT) {
                        walkChildren(element, group);
                    } else {
                        print(element, group, &Attendant::beginSubArea, &Attendant::endSubArea, participant);
                    }
                });
            case Kind::FORM:
                return forEachGroup(entries, &Value::formNumber, [&](unsigned number, Entries group) {
                    print(element, group, &Attendant::beginPrintout, &Attendant::endPrintout, number);
                });
            case Kind::ROWS:
                return forEachGroup(entries, &Value::row, [&](int row, Entries group) {
                    print(element, group, &Attendant::beginMultiBlock, &Attendant::endMultiBlock, row);
                });
            case Kind::FIELD:
                for (const Entry& entry : entries) {
                    printField(element, *entry.value);
                }
                return;
        }
    }

    void walkChildren(const Element& element, Entries entries) {
        auto first = entries.begin();
        for (const Element& child : element.children) {
            const auto last = std::ranges::lower_bound(first, entries.end(), child.fieldsUpToEnd, {}, &Entry::field);
            walk(child, Entries(first, last));
            first = last;
        }
    }

    void printField(const Element& element, const Value& value) {
        const BaseIntrusivePtr<DataField> field = service_.createDataField(element.name, value);
        service_.setCurrentDataField(field);
        print(element, {}, &Attendant::beginField, &Attendant::endField, field.get());
        service_.setCurrentDataField(nullptr);
    }

    template <class... Arguments>
    using Callback = void (Attendant::*)(FormatState*, const FormatTemplateInstanceAbstract*, Arguments...);

    /// The layout is chosen between the two callbacks: its conditions compare with what the previous `end` stored.
    template <class... Arguments>
    void print(const Element& element, Entries entries, Callback<Arguments...> begin, Callback<Arguments...> end,
               Arguments... arguments) {
        const FormatState::Scope scope(state_);
        scope.variables().setAll(*element.variables);
        const FormatTemplateInstanceAbstract instance(element.name);
        const auto notify = [&](Callback<Arguments...> callback) {
            for (const auto& attendant : description_.attendants) {
                ((*attendant).*callback)(&state_, &instance, arguments...);
            }
        };
        notify(begin);
        printLayout(element, instance, scope.variables());
        walkChildren(element, entries);
        notify(end);
    }

    void printOutput(const Element& output) {
        const FormatState::Scope scope(state_);
        scope.variables().setAll(*output.variables);
        printLayout(output, FormatTemplateInstanceAbstract(output.name), scope.variables());
    }

    void printLayout(const Element& element, const FormatTemplateInstanceAbstract& instance,
                     const FormatStateVariables& variables) {
        if (variables.hasOwnVariable(SPACE_BEFORE) && !text_.empty() && !text_.ends_with("\n\n")) {
            text_ += '\n';
        }
        if (!element.layout) {
            return;
        }
        for (const Alternative& alternative : *element.layout) {
            if (!alternative.condition || alternative.condition->evaluate(&state_, &instance)) {
                for (const Line& line : alternative.lines) {
                    printLine(line, variables);
                }
                return;
            }
        }
    }

    /// Blank cells are left out, and so is a line of nothing else.
    void printLine(const Line& line, const FormatStateVariables& variables) {
        const std::size_t start = text_.size();
        std::string content;
        for (const Cell& cell : line) {
            content.clear();
            const bool hasAllValues = cell.isName ? variables.appendPrinted(content, cell.content)
                                                  : variables.appendExpanded(content, cell.content);
            content = util::withoutControls(std::move(content));
            if (!util::trimView(content).empty() && (hasAllValues || !cell.needsAllValues)) {
                text_.append(text_.size() > start ? CELL_SEPARATOR : "").append(content);
            }
        }
        if (text_.size() > start) {
            text_ += '\n';
        }
    }

    const PageDescription& description_;
    FormatState& state_;
    DataSetServiceDORVDataImpl& service_;
    std::string text_;
};

}  // namespace

std::string render(const PageDescription& description, FormatState& state, DataSetServiceDORVDataImpl& service) {
    return Renderer(description, state, service).render();
}

}  // namespace dorv::print2
