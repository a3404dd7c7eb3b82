// The base fixation's exports about the declaration.

#include <algorithm>

#include "comp/dorvqim2/data/qim_daten.h"
#include "comp/dorvqim2/print/fixations/base_fixation.h"
#include "comp/dorvqim2/print/print_log.h"
#include "comp/dorvqim2/print/variable_names.h"
#include "comp/dorvqim2/taxoffice/finanzamtsdaten.h"
#include "util/convert.h"
#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::print2::businesslogic {
namespace {

// Month 1 stands at index 0. "März" goes through _l9 because its umlaut is the only character here
// outside ASCII.
constexpr const char* MONATE[] = {"Januar", "Februar", "März"_l9,   "April",   "Mai",      "Juni",
                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr int GANZES_JAHR = 19;
constexpr int QUARTAL_BASIS = 40;

/// The office's number when its name is not known. The recipient is read as the header checks read it.
std::string getFinanzamtname(const qim2::QIMDaten& block, IProcessingEnvironment& umgebung) {
    // The lookup runs only for a recipient of kind "F" with an office number, and 0 is its
    // success. Otherwise the log gets a line and the recipient's text is returned untrimmed.
    qim2::Finanzamtsdaten amt;
    if (util::trimView(block.getEmpfaengerId()) == "F" && block.getFinanzamtsnummer() &&
        umgebung.getFinanzamtsdaten(util::trim(block.getEmpfaenger()), &amt, 0) == 0) {
        return amt.getNamenszusatz().empty() ? amt.getName() : amt.getName() + " " + amt.getNamenszusatz();
    }
    logFailure("Kann Namen fuer Finanzamt mit Nr=", block.getEmpfaenger(), " nicht ermitteln - vermerke Nummer");
    return block.getEmpfaenger();
}

/// Each of the two fields that is there, with a blank before it.
std::string getName(const DataSetServiceDORVDataImpl& service, const std::string& nachnameFeld,
                    const std::string& vornameFeld) {
    // The leading blank lets the caller join this text straight behind " und" or trim it off. An
    // empty result means that neither field was found.
    std::string name;
    for (const std::string* feld : {&nachnameFeld, &vornameFeld}) {
        if (const auto wert = findeFeldwert(service, *feld)) {
            name += " " + *wert;
        }
    }
    return name;
}

// Control characters, both slashes and the colon become "_", so "01/2020" gives "01_2020". The
// byte has to be unsigned: where char is signed, a letter such as "ü" would be negative and be
// replaced like a control character.
std::string ohnePfadzeichen(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\' || byte == ':'; }, '_');
    return text;
}

// Empty text is taken as the whole year before the conversion, which would throw on it. "3" gives
// "März"; "43" gives 43 - 40 = 3 and so "3. Kalendervierteljahr". Other numbers, such as 0, 13 or
// 45, are logged and give empty text.
std::string getZeitraumName(const std::string& zeitraum) {
    const int nummer = zeitraum.empty() ? GANZES_JAHR : util::toInt(zeitraum);
    if (nummer == GANZES_JAHR) {
        return "Kalenderjahr";
    }
    // This range test keeps the index inside the table.
    if (nummer >= 1 && nummer <= std::ssize(MONATE)) {
        return MONATE[nummer - 1];
    }
    if (nummer > QUARTAL_BASIS && nummer <= QUARTAL_BASIS + 4) {
        return std::to_string(nummer - QUARTAL_BASIS) + ". Kalendervierteljahr";
    }
    logFailure("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum, " - wird ignoriert");
    return "";
}

}  // namespace

void BaseFixation2::exportFinanzamtname(const IPrintDaten* daten, SimplyTypedMap* ausgabe) {
    if (!istSteuerfallGesetzt(daten)) {
        return;
    }
    // The cast gives null for a block of another kind and for a missing one; in both cases nothing
    // is written.
    const auto* block = dynamic_cast<const qim2::QIMDaten*>(daten->getNutzdatenblock());
    if (!block) {
        logFailure("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    ausgabe->setStringVariable("export.meta.finanzamtname", getFinanzamtname(*block, *daten->getDruckKontext()));
}

void BaseFixation2::exportNamenSteuerpflichtige(const ServicePtr& service, const SimplyTypedMap* parameter,
                                                SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportNamenSteuerpflichtige");
    // The parameters hold field numbers, not names. If neither is set, the export ends without a
    // line in the log.
    const std::string nachnameFeld = liesText(*parameter, variable::STPFL1_NACHNAME);
    const std::string vornameFeld = liesText(*parameter, variable::STPFL1_VORNAME);
    if (nachnameFeld.empty() && vornameFeld.empty()) {
        return;
    }
    const std::string erster = util::trim(getName(*service, nachnameFeld, vornameFeld));
    if (erster.empty()) {
        // The template can declare the name optional, which only silences the log; the variable is
        // left alone either way.
        if (liesText(*parameter, variable::STPFL_NAME_OPTIONAL) != JA) {
            logFailure("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachnameFeld, "< oder >",
                       vornameFeld, "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    const std::string zweiter = getName(*service, liesText(*parameter, variable::STPFL2_NACHNAME),
                                        liesText(*parameter, variable::STPFL2_VORNAME));
    // `zweiter` still has its leading blank, so "Muster Max" and " Muster Eva" give "Muster Max
    // und Muster Eva". Without a second person there is no "und".
    ausgabe->setStringVariable("export.steuernamen", zweiter.empty() ? erster : util::trim(erster + " und" + zweiter));
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* ausgabe) {
    ausgabe->setStringVariable(variable::UNTERFALLART, unterfallart);
}

void BaseFixation2::exportUnterschriftenbereich(bool authentifiziert, bool langfassung, std::string_view lang1031,
                                                std::string_view kurz1031, std::string_view lang1030,
                                                std::string_view kurz1030, std::string_view unterschriftlinie1030,
                                                const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportUnterschriftenbereich");
    // Two choices pick one of four parameter names: authenticated or not, then long or short. The
    // chosen text goes to the same variable in all four cases.
    const std::string_view lang = authentifiziert ? lang1031 : lang1030;
    const std::string_view kurz = authentifiziert ? kurz1031 : kurz1030;
    ausgabe->setStringVariable("export.block103031.beschreibung", liesText(*parameter, langfassung ? lang : kurz));
    // In the authenticated case this variable is not touched, not even cleared.
    if (!authentifiziert) {
        ausgabe->setStringVariable("export.block1030.unterschriftlinie", liesText(*parameter, unterschriftlinie1030));
    }
}

void BaseFixation2::exportAusgabedateiname(const IFlagSource* flags, const std::string& zeitraum,
                                           const std::string& identifikation, SimplyTypedMap* ausgabe) {
    // The period "2020" and the identification "123/45" give "2020", the part from the flags, then
    // "123_45".
    const std::string stamm = ohnePfadzeichen(zeitraum) + flags->getDateinamensteil() + ohnePfadzeichen(identifikation);
    ausgabe->setStringVariable("dorvprint.output.filename", stamm + (flags->isVorschau() ? "_Preview.pdf" : ".pdf"));
}

bool BaseFixation2::exportSteuernummer(IProcessingEnvironment* umgebung, const std::string& steuernummer,
                                       const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                       std::string_view name) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportSteuernummer");
    std::string druckform;
    // 0 means success. On failure the variable is not written, and the caller learns of it from
    // the result.
    if (umgebung->getDrucksteuernummer(steuernummer, druckform) != 0) {
        logFailure("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    ausgabe->setStringVariable(name, liesText(*parameter, variable::PREFIX_STEUERNUMMER) + druckform);
    return true;
}

bool BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* ausgabe, std::string_view name,
                                                              const std::string& jahr, const std::string& zeitraum) {
    const auto trace =
        traceCall("dorv::print2::businesslogic::BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr");
    // The result is true even for a period that cannot be resolved, which leaves a blank and the
    // year. Text that is no number throws before the variable is written.
    ausgabe->setStringVariable(name, getZeitraumName(zeitraum) + " " + jahr);
    return true;
}

}  // namespace dorv::print2::businesslogic
