#pragma once

// The base of the conditions with which a template chooses between layouts. A condition keeps nothing, and answers
// false, with a line in the log, when the engine lacks a store or the data-set service.

#include <initializer_list>

#include "comp/dorvqim2/print/lookup.h"
#include "host/print2/print_classes.h"

namespace dorv::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    using Element = FormatTemplateInstanceAbstract;

    /// What can be asked about the field that is being printed.
    enum class Merkmal { KENNZAHL, MZI_1, UNTERSACHBEREICH, SACHBEREICHSWECHSEL, KEIN_SACHBEREICHSWECHSEL };

    /// Asks from left to right, up to the first no. With UNTERSACHBEREICH among them, a current field that is missing
    /// or no DataItemDataField throws IllegalStateException before anything is asked.
    static bool feldHat(FormatState* state, std::initializer_list<Merkmal> merkmale);
    /// The global store; null without it, or without the service.
    static VariablesPtr getGlobaleVariablen(FormatState* state);

    static bool getService(FormatState* state, ServicePtr& out);
    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out);

    // Each is false for null.
    static bool hatKennzahl(const DataField* feld);
    static bool hatMZI_1(const DataField* feld);
    static bool hatUntersachbereich(const DataItemDataField* feld);
    /// Whether the current field has a subject area other than the last one printed. The first one is a change.
    static bool istSachbereichswechsel(FormatState* state);
};

}  // namespace dorv::print2
