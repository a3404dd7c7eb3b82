#pragma once

// Writes a validation run to the debug log as one line of XML, from which a test case can be made. The line names
// fields and findings, never a value.
//
//     ErgebnisWrapper ergebnisWrapper(ergebnis);
//     DatenWrapper datenWrapper(daten);
//     const TestfallAusgabe ausgabe({&datenWrapper, &ergebnisWrapper, nullptr, &bedingungen, modus, logger, meta});
//     command.checkAll(&datenWrapper, bedingungen, &ergebnisWrapper);

#include <iosfwd>
#include <string>

#include "rules/api/applikations_bed.h"
#include "rules/log/aufzeichnung.h"

namespace mirdakrules_25_0 {

class IMetaDataValidierung;
struct ValidierungsModus;

/// The objects of one run; none is owned.
struct Testfall {
    DatenWrapper* daten;
    const ErgebnisWrapper* ergebnis;
    /// The fields of a partial check; null for a full one.
    const IdentifierMenge* felder;
    const ApplikationsBedingungen* applikationsBedingungen;
    const ValidierungsModus* modus;
    ILogger* logger;
    const IMetaDataValidierung* meta;

    bool istCheckAll() const { return felder == nullptr; }
};

/// Writes the test case when its scope ends, also by an exception.
class TestfallAusgabe {
public:
    explicit TestfallAusgabe(const Testfall& testfall) : testfall_(testfall) {}
    ~TestfallAusgabe();

    TestfallAusgabe(const TestfallAusgabe&) = delete;
    TestfallAusgabe& operator=(const TestfallAusgabe&) = delete;

private:
    Testfall testfall_;
};

/// Does nothing unless the debug level is on. If the document cannot be made, a line says so in its place.
void schreibeTestfall(const Testfall& testfall);

std::string erzeugeTestfallXml(const Testfall& testfall);

/// The start of the line, which names the data type and its version.
std::string erzeugeErgebnisKopf(const IMetaDataValidierung& meta);

/// Writes nothing for a mode without presentation settings, and warns of a setting that is made for a single field.
void schreibeDarstellungsInfo(ILogger* logger, const ValidierungsModus& modus, std::ostream& out);

void schreibeModus(const ValidierungsModus& modus, std::ostream& out);

}  // namespace mirdakrules_25_0
