#pragma once

// Set the variables with which the template lays out a declaration, while the engine walks it. They keep nothing
// themselves, and whatever fails is logged and passed over.

#include <string>

#include "comp/dorvqim2/print/lookup.h"
#include "host/print2/print_classes.h"

namespace dorv::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginSubArea(FormatState* state, const Group* group, int untersachbereich) override;
    void beginPrintout(FormatState* state, const Group* group, unsigned vordruckNr) override;
    void beginBlock(FormatState* state, const Group* group) override;
    void beginMultiBlock(FormatState* state, const Group* group, int mzi) override;
    void beginField(FormatState* state, const Field* field, DataField* daten) override;

    virtual void formatFieldValue(FormatState* state, const DataFieldPtr& daten, std::string& wert,
                                  std::string& kennzahlWert);

    // For derived attendants: the text of the field's key, or "Schlüssel unbekannt".
    virtual std::string mapRechtsform(const DataFieldPtr& daten);
    /// Empty without the data-set service.
    virtual std::string mapReligion(FormatState* state, const DataFieldPtr& daten, int veranlagungszeitraum);

protected:
    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out);
    static bool getDataSetService(FormatState* state, ServicePtr& out);
    static std::string getVeranlagungszeitraum(FormatState* state);
    /// Asks for space before the next field that is printed directly in this scope.
    static void setzeAbstandVorErstemFeld(FormatStateVariables& variablen);
};

class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    /// Notes the field's subject area for the conditions. It is not reset between forms or participants.
    void endField(FormatState* state, const Field* field, DataField* daten) override;
};

}  // namespace dorv::print2
