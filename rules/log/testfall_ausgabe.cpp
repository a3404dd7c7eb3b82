/*
 * Turns the notes that the wrappers gathered during a run into one line of XML for the debug log.
 * The guard object triggers this in its destructor, when the findings are complete, so the
 * wrappers and all other objects of the run must outlive it. The document lists the requested
 * fields, the conditions, the mode, the fields present in the data and finally the findings, whose
 * texts need the field names noted during the run.
 */
#include "rules/log/testfall_ausgabe.h"

#include <array>
#include <sstream>

#include "rules/api/logger.h"
#include "rules/api/validierungs_modus.h"
#include "rules/log/testfall_text.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/values/datumsformat.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

using ArtNamen = std::array<std::string_view, 3>;

// The place in the array is the number held by the mode, so the order of the names matters.
constexpr ArtNamen PRUEFUNGSARTEN{"nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern",
                                  "gesamtPruefung"};
constexpr ArtNamen REGELARTEN{"FEHLER", "HINWEIS", "ALLE"};

std::string_view nameDerArt(const ArtNamen& namen, int art) {
    // A number without a name, such as 3 or -1, gives an empty text instead of a read outside the
    // array.
    return art >= 0 && art < std::ssize(namen) ? namen[static_cast<std::size_t>(art)] : std::string_view();
}

std::string attribut(std::string_view name, std::string_view wert) {
    // The leading blank lets calls be chained directly behind an element name.
    return " " + maskiereXml(name) + "=\"" + maskiereXml(wert) + "\"";
}

void schreibeFeld(const IIdentifier& id, std::ostream& out) {
    out << "<Feld" << attribut("name", formatiereIdentifier(id)) << "/>";
}

void schreibeDaten(DatenWrapper& daten, std::ostream& out) {
    out << "<Daten>";
    for (const auto iterator = daten.getIterator(); iterator->hasNext(); iterator->next()) {
        schreibeFeld(iterator->getIdentifier(), out);
    }
    out << "</Daten>";
}

void schreibeErgebnis(const ErgebnisWrapper& ergebnis, const DatenWrapper& daten, std::ostream& out) {
    out << "<Ergebnis>";
    for (const ErgebnisEintrag& eintrag : ergebnis.getEintraege()) {
        out << "<Fehler" << attribut("name", formatiereIdentifier(eintrag.feld));
        out << attribut("meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis");
        out << attribut("id", eintrag.fehlerId) << attribut("regel", eintrag.regel);
        // Readers of test cases expect this spelling.
        out << attribut("kategory", eintrag.kategorie == WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
        // The text is escaped first, and the identifiers put in for field names are escaped on
        // their own. Passing the result through `attribut` would escape it a second time and spoil
        // the entities.
        out << " fehlerText=\"" << ersetzeFeldnamen(daten, maskiereXml(eintrag.text)) << "\"/>";
    }
    out << "</Ergebnis>";
}

}  // namespace

TestfallAusgabe::~TestfallAusgabe() {
    // Destructors are noexcept by default, so an exception that left this one would end the
    // program.
    try {
        schreibeTestfall(testfall_);
    } catch (...) {
        // The logger itself fails, so there is nobody to tell; the run's own outcome must stand.
    }
}

void schreibeTestfall(const Testfall& testfall) {
    ILogger& logger = *testfall.logger;
    // Tested first, so that a run without debug output does not pay for building the document.
    if (!logger.isDebugEnabled()) {
        return;
    }
    // Made outside the try block because both possible lines begin with it; an exception from here
    // goes to the caller.
    const std::string kopf = erzeugeErgebnisKopf(*testfall.meta);
    try {
        logger.debug(kopf + erzeugeTestfallXml(testfall));
    } catch (...) {
        logger.debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
    }
}

std::string erzeugeTestfallXml(const Testfall& testfall) {
    std::ostringstream out;
    out << R"(<Testfall aktiv="ja" nr="0" beschreibung="")"
        << attribut("methodName", testfall.istCheckAll() ? "checkAll" : "check") << ">";
    if (!testfall.istCheckAll()) {
        for (const IIdentifier* feld : *testfall.felder) {
            // The run refuses a null identifier, and its test case is still written.
            if (feld != nullptr) {
                schreibeFeld(*feld, out);
            }
        }
    }
    // Writes just the first part of each condition and leaves out what is stored with it.
    for (const auto& bedingung : *testfall.applikationsBedingungen) {
        out << "<ApplBed" << attribut("appl", bedingung.first) << "/>";
    }
    schreibeDarstellungsInfo(testfall.logger, *testfall.modus, out);
    schreibeModus(*testfall.modus, out);
    schreibeDaten(*testfall.daten, out);
    schreibeErgebnis(*testfall.ergebnis, *testfall.daten, out);
    out << "</Testfall>";
    // Moving the stream lets str() hand over its buffer instead of copying the whole document.
    return std::move(out).str();
}

std::string erzeugeErgebnisKopf(const IMetaDataValidierung& meta) {
    return "Validierungsergebnis (" + meta.getAnwendung() + "_" + meta.getDatenart() + "_" + getVersionsWert(meta) +
           " " + meta.getVersion() + "): ";
}

void schreibeDarstellungsInfo(ILogger* logger, const ValidierungsModus& modus, std::ostream& out) {
    if (modus.darstellungsInformation.istLeer()) {
        return;
    }
    out << "<DarstellungsInfo";
    for (const auto& [schluesselUndFeld, wert] : modus.darstellungsInformation.getEintraege()) {
        const auto& [schluessel, feld] = schluesselUndFeld;
        // Affects the log only: the setting is written below either way, without the name of its
        // field.
        if (!feld.empty() && logger->isWarnEnabled()) {
            logger->warn(
                "Die DarstellungsInformation '" + schluessel + "' wurde für das Feld '"_l9 + feld +
                "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation für nur ein Feld definiert ist."_l9);
        }
        out << attribut(schluessel, wert);
    }
    out << " />";
}

void schreibeModus(const ValidierungsModus& modus, std::ostream& out) {
    out << "<Modus" << attribut("pruefungsart", nameDerArt(PRUEFUNGSARTEN, modus.pruefungsart))
        << attribut("regelart", nameDerArt(REGELARTEN, modus.regelart))
        << attribut("aktuellesDatumFuerTest", formatiereDatum(modus.aktuellesDatum, "dd.MM.yyyy")) << "/>";
}

}  // namespace mirdakrules_25_0
