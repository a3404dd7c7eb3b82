#pragma once

// One validation run: the formal pass over the values, then the rules. An object serves a single call. Findings go to
// the sink, and no exception is caught.
//
//     CheckCommand(&regeln, modus, meta, logger).checkAll(daten, bedingungen, ergebnis);

#include <set>

#include "rules/api/applikations_bed.h"
#include "rules/api/ergebnis.h"
#include "rules/api/validator_intern.h"
#include "rules/api/validierungs_modus.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/log/validation_logger.h"
#include "rules/run/validierungs_zustand.h"

namespace mirdakrules_25_0 {

class FormalePruefung;

class CheckCommand {
public:
    /// The mode is copied. Throws UngueltigeDarstellungsInformationException if its presentation settings are faulty.
    CheckCommand(IValidatorIntern* regeln, const ValidierungsModus* modus, const IMetaDataValidierung* meta,
                 ILogger* logger);

    void checkAll(IDaten* daten, const ApplikationsBedingungen& applikationsBedingungen, IErgebnis* ergebnis);

    /// Checks the values of the given fields and runs the rules attached to them. An index or sub-area of 0 stands for
    /// any. If no field of the set is usable, every value is checked formally and no rule runs.
    void check(IDaten* daten, const IdentifierMenge& felder, const ApplikationsBedingungen& applikationsBedingungen,
               IErgebnis* ergebnis);

private:
    void validiereAlles(IErgebnis& ergebnis);
    void validiereTeilweise(const IdentifierMenge& felder, IErgebnis& ergebnis);
    bool sollenRegelnLaufen(const FormalePruefung& formal, IErgebnis& ergebnis) const;
    void setzeRelevanteIdentifier(const std::set<IdentifierImpl>& relevante, int groessteUsbObergrenze);
    void logInfo(const char* text) const;

    IValidatorIntern* regeln_;
    ValidierungsModus modus_;
    DarstellungsOptionen darstellungsOptionen_;
    ValidationLogger logger_;
    ValidierungsZustand zustand_;
};

}  // namespace mirdakrules_25_0
