#pragma once

// A template that is ready to print: its classes are created and its references resolved. Whatever concerns pages,
// positions and fonts has been dropped.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/print2/engine/built_in_conditions.h"
#include "host/print2/print_engine.h"

namespace dorv::print2 {

/// A "HaruDruckText" or "HaruDruckTextFrei".
struct Cell {
    /// Its "inhalt": the name of a variable, or a text that refers to variables as "${name}".
    std::string content;
    bool isName = true;
    /// "ignoriereKeinInhalt": the cell is left out unless all of its variables have a value.
    bool needsAllValues = false;
};

using Line = std::vector<Cell>;

struct Alternative {
    /// Null in a plain "vorlage".
    BaseIntrusivePtr<Condition> condition;
    std::vector<Line> lines;
};

/// The first alternative that holds is printed.
using Layout = std::vector<Alternative>;

/// An "ausgabe", or an element of the "laufdaten".
struct Element {
    enum class Kind { OUTPUT, ITERATION, SUB_AREA, FORM, BLOCK, ROWS, FIELD, STATIC_TEXT, TRIGGER };

    Kind kind = Kind::ITERATION;
    /// For a field, its path.
    std::string name;
    /// May be null.
    const Layout* layout = nullptr;
    /// What its local store starts with.
    BaseIntrusivePtr<SimplyTypedMap> variables;
    std::vector<Element> children;
    /// The number of fields in the template up to the end of this element.
    std::size_t fieldsUpToEnd = 0;
};

struct Fixation {
    BaseIntrusivePtr<FormatFixationExternalClass> object;
    BaseIntrusivePtr<SimplyTypedMap> parameters;
};

/// Its elements point into `layouts`, so it may be moved but not copied.
struct PageDescription {
    /// In the order in which they are called.
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
    std::vector<Fixation> fixations;
    BaseIntrusivePtr<SimplyTypedMap> globals;
    std::map<std::string, Layout> layouts;
    std::vector<Element> outputs;
    Element runData;
    /// The path of each field, in the order of the template.
    std::vector<std::string> fieldPaths;
};

/// Throws TemplateError.
PageDescription loadPageDescription(std::string_view xml, const std::string& client, const Allocators& allocators);

}  // namespace dorv::print2
