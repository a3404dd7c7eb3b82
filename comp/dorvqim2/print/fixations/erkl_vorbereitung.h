#pragma once

// The print variables of a tax declaration with a record header: those of the base fixation, and then its own.

#include <list>
#include <string>

#include "comp/dorvqim2/print/lookup.h"
#include "host/print2/print_classes.h"

namespace dorv::qim2 {
class QIMErklDaten;
}

namespace dorv::print2 {

class ErklVorbereitung : public FormatFixationExternalClass {
public:
    using IPrintDaten = plugin2::iface::IPrintDaten;

    /// Exports nothing unless a declaration is being printed.
    void evaluate(FormatState* state, const std::list<std::string>& texte, const SimplyTypedMap* parameter,
                  SimplyTypedMap* ausgabe) override;

    static void exportHerstellerID(const IPrintDaten* daten, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe);
    /// A tax number without a print form leaves the prefix alone, so that a draft can still be printed.
    static void exportSteuernummerOderOrdnungsbegriff(const IPrintDaten* daten, const SimplyTypedMap* parameter,
                                                      SimplyTypedMap* ausgabe);
    /// Throws std::out_of_range for fewer than two characters.
    static void exportVeranlagungszeitraumAlsJahr(const std::string& zeitraum, SimplyTypedMap* ausgabe);
    static void exportTelefonnummer(const ServicePtr& service, const SimplyTypedMap* parameter,
                                    SimplyTypedMap* ausgabe);
    static void exportDateiname(const plugin2::iface::IFlagSource* flags, const qim2::QIMErklDaten* erklaerung,
                                SimplyTypedMap* ausgabe);
    /// False, with `wert` unchanged, when the field is missing.
    static bool getFeldWert(FormatState* state, const std::string& feldNummer, std::string& wert);
};

}  // namespace dorv::print2
