#pragma once

// The print variables about a print run and a declaration as a whole. A data type's own fixation builds one of these
// on its stack, runs `evaluate`, and then picks the further exports that its template needs.
//
// A parameter that the template does not set reads as the empty text, and a later export replaces an earlier one.

#include <list>
#include <string>
#include <string_view>

#include "comp/dorvqim2/print/lookup.h"
#include "host/print2/print_classes.h"

namespace dorv::print2::businesslogic {

using plugin2::iface::IFlagSource;
using plugin2::iface::IPrintDaten;
using plugin2::iface::IProcessingEnvironment;

inline constexpr char KEINE_STEUERFALLDATEN[] =
    "Keine Steuerfalldaten vorhanden. Besteht eine DORVData Anbindung? Klasse nicht funktionsfaehig";

/// Whether there is a view; logs it when there is none.
bool istSteuerfallGesetzt(const IPrintDaten* daten);

/// The ends of the field numbers that hold a sender's name and contact details.
struct AbsenderNamensfelder {
    std::string namensteil1;
    /// The whole name for kind 2.
    std::string ganzerName;
    std::string namensteil2;
    /// Also the whole name for kinds 1 and 3.
    std::string namensteil3;
    std::string telefon;
    /// May be empty.
    std::string email;
};

/// The ends of the field numbers that hold an address.
struct AbsenderAdressfelder {
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string plz;
    std::string ort;
    /// Stands before the postcode; only in the second address.
    std::string vorPlz;
    /// Only in the third address.
    std::string postfach;
};

/// The whole field numbers of a sender.
struct AbsenderFelder {
    std::string nameTeil1;
    std::string nameTeil2;
    std::string nameTeil3;
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string plz;
    std::string ort;
    std::string ortZusatz;
    std::string plz2;
    std::string postfach;
    std::string postfachPlz;
    std::string postfachOrt;
    std::string plz3;
    std::string telefon;
    std::string email;
};

struct DatenLieferantFelder {
    std::string name;
    std::string strasse;
    std::string plz;
    std::string ort;
    std::string telefon;
    std::string email;
};

class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// Runs the exports about the print run. Throws PrintException without the data-set service, the print data or
    /// the global store.
    void evaluate(FormatState* state, const std::list<std::string>& texte, const SimplyTypedMap* parameter,
                  SimplyTypedMap* ausgabe) override;

    // The print run (base_fixation.cpp). Of the two global variables, the first value of a run stays.
    virtual void exportIstSigniert(const VariablesPtr& global, const IPrintDaten* daten);
    virtual bool istSteuerfallSigniert(const IPrintDaten* daten);
    virtual void exportOperatingMode(FormatState* state, const VariablesPtr& global);
    virtual void setupClientMode(const VariablesPtr& global);
    virtual void setupServerMode(const VariablesPtr& global);
    virtual void exportTestfall(const ServicePtr& service, SimplyTypedMap* ausgabe);
    virtual void exportFusszeile(const IPrintDaten* daten, const VariablesPtr& global, const SimplyTypedMap* parameter,
                                 SimplyTypedMap* ausgabe);
    /// "23, 3, 8, 0" gives "23.3.8.0".
    virtual std::string formatVersion(const std::string& version);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* ausgabe);
    virtual void exportUebermittlungszeitpunkt(const IPrintDaten* daten, SimplyTypedMap* ausgabe);
    /// Exports the fields that the parameter `schluessel` lists, each as "prefix.feldvariablen" and its number.
    virtual void exportFeldVariablen(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                     std::string_view schluessel, bool optional);
    /// In debug mode, exports the fields "<basisName>.1", "<basisName>.2" and so on up to the first gap.
    virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* ausgabe, std::string_view basisName);
    virtual void exportDruckmodus(int druckmodus, SimplyTypedMap* ausgabe);

    // The declaration (base_fixation_erklaerung.cpp).
    void exportFinanzamtname(const IPrintDaten* daten, SimplyTypedMap* ausgabe);
    virtual void exportNamenSteuerpflichtige(const ServicePtr& service, const SimplyTypedMap* parameter,
                                             SimplyTypedMap* ausgabe);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* ausgabe);
    /// The five names are those of the parameters that hold the texts; 1031 is the authenticated case.
    virtual void exportUnterschriftenbereich(bool authentifiziert, bool langfassung, std::string_view lang1031,
                                             std::string_view kurz1031, std::string_view lang1030,
                                             std::string_view kurz1030, std::string_view unterschriftlinie1030,
                                             const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe);
    /// Period and identification come from the declaration unchecked, so whatever could make a path of them is
    /// replaced by "_".
    void exportAusgabedateiname(const IFlagSource* flags, const std::string& zeitraum,
                                const std::string& identifikation, SimplyTypedMap* ausgabe);
    virtual bool exportSteuernummer(IProcessingEnvironment* umgebung, const std::string& steuernummer,
                                    const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe, std::string_view name);
    /// `zeitraum` is a month, 41 to 44 for a quarter, or 19 or empty for the year. What is no number throws
    /// boost::bad_lexical_cast.
    virtual bool exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* ausgabe, std::string_view name,
                                                           const std::string& jahr, const std::string& zeitraum);

    // A sender's address, as the variables "export.absender.<nummer>.*" (base_fixation_absender.cpp). The first two
    // answer false without a name.
    virtual bool exportAbsender(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                int nummer, const std::string& ueberschrift, int art, const std::string& feldPrefix,
                                const AbsenderNamensfelder& namen, const AbsenderAdressfelder& adresse1,
                                const AbsenderAdressfelder& adresse2, const AbsenderAdressfelder& adresse3);
    virtual bool exportAbsender(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                int nummer, const std::string& ueberschrift, const AbsenderFelder& felder);
    void exportAbsenderDatenLieferant(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                      int nummer, const std::string& ueberschrift, const DatenLieferantFelder& felder);

private:
    /// Null, with a line in the log, when there is none.
    static ServicePtr getServiceFuerAbsender(FormatState* state);
};

}  // namespace dorv::print2::businesslogic
