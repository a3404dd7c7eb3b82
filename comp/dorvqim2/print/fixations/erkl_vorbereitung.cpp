/*
 * Fills the variables that a declaration's template prints, from the declaration, the print data
 * and the template's parameters. `evaluate` first looks for the data-set service, the print data
 * and a block of the right kind, and returns before writing anything if one is missing. It then
 * lets a BaseFixation2 on its stack write the common values and adds its own through the export
 * methods here. They all write to one output map, where a later value replaces an earlier one, so
 * the base runs first.
 */
#include "comp/dorvqim2/print/fixations/erkl_vorbereitung.h"

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/print/fixations/base_fixation.h"
#include "comp/dorvqim2/print/print_log.h"
#include "comp/dorvqim2/print/variable_names.h"
#include "util/date_time.h"
#include "util/latin9.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace dorv::print2 {
namespace {

using businesslogic::BaseFixation2;
using qim2::QIMErklDaten;

/// "1" when the notice is to be sent back electronically.
constexpr char FELD_BESCHEID_GEWUENSCHT[] = "0100076";

/// Null, with a line in the log, for a block of another kind.
const QIMErklDaten* getErklaerung(const plugin2::iface::IPrintDaten& daten) {
    // The cast also gives null for a null block, so a missing block ends in the same log line.
    const auto* erklaerung = dynamic_cast<const QIMErklDaten*>(daten.getNutzdatenblock());
    if (!erklaerung) {
        logFailure("Steuerfalldaten liegen in einem unbekannten Format vor");
    }
    return erklaerung;
}

void setzeKopfzeilen(SimplyTypedMap& ausgabe, const std::string& seite1, const std::string& schluesselbereich,
                     const std::string& folgeseiten) {
    ausgabe.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", seite1);
    ausgabe.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", schluesselbereich);
    ausgabe.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", folgeseiten);
}

}  // namespace

// BaseFixation2::evaluate throws without the service or the print data. The checks here come
// first, so those cases end in a plain return; a missing global store still throws.
void ErklVorbereitung::evaluate(FormatState* state, const std::list<std::string>& texte,
                                const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe) {
    ServicePtr service;
    if (!getDataSetService(state, service)) {
        return;
    }
    const IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        logFailure(businesslogic::KEINE_STEUERFALLDATEN, "!");
        return;
    }
    const QIMErklDaten* erklaerung = getErklaerung(*daten);
    if (!erklaerung) {
        return;
    }

    BaseFixation2 basis;
    basis.evaluate(state, texte, parameter, ausgabe);
    basis.exportFinanzamtname(daten, ausgabe);
    basis.exportNamenSteuerpflichtige(service, parameter, ausgabe);
    basis.exportUnterfallart(erklaerung->getUnterfallart(), ausgabe);
    std::string gewuenscht;
    // Either source is enough: the declaration's own entry, or the field, which is read only when
    // that entry is not JA. The answer selects the long text of the signature block.
    const bool mitBescheid = erklaerung->getBescheid() == JA ||
                             (getFeldWert(state, FELD_BESCHEID_GEWUENSCHT, gewuenscht) && gewuenscht == "1");
    basis.exportUnterschriftenbereich(daten->getFlagSource()->isAuthentifiziert(), mitBescheid, "1031_lang",
                                      "1031_kurz", "1030_lang", "1030_kurz", "1030_unterschriftlinie", parameter,
                                      ausgabe);

    exportHerstellerID(daten, parameter, ausgabe);
    exportSteuernummerOderOrdnungsbegriff(daten, parameter, ausgabe);
    ausgabe->setStringVariable("export.meta.telenummer", erklaerung->getTeleNummer());
    ausgabe->setStringVariable("export.meta.vorgang", erklaerung->getVorgang());
    exportVeranlagungszeitraumAlsJahr(erklaerung->getZeitraum(), ausgabe);
    exportTelefonnummer(service, parameter, ausgabe);
    ausgabe->setStringVariable(variable::COPYRIGHT, erklaerung->getCopyright());
    exportDateiname(daten->getFlagSource(), erklaerung, ausgabe);
}

void ErklVorbereitung::exportHerstellerID(const IPrintDaten* daten, const SimplyTypedMap* parameter,
                                          SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::ErklVorbereitung::exportHerstellerID");
    if (!businesslogic::istSteuerfallGesetzt(daten)) {
        return;
    }
    const std::string prefix = liesText(*parameter, "schluesselbereich.prefixFuerSteuerIds");
    const std::string id = daten->getFlagSource()->getHerstellerId();
    // Without an ID a single blank is written and the prefix is dropped, so it never stands alone.
    ausgabe->setStringVariable("export.schluesselbereich.herstellerid", id.empty() ? " " : prefix + id);
}

void ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(const IPrintDaten* daten, const SimplyTypedMap* parameter,
                                                             SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff");
    const QIMErklDaten* erklaerung = getErklaerung(*daten);
    if (!erklaerung) {
        return;
    }
    // Kind "S" puts one and the same tax number line into all three header variables, and kind "O"
    // treats them separately. For another kind they are not written.
    const std::string art = erklaerung->getOrdNrArt();
    const std::string nummer = erklaerung->getStNr();
    if (art == "S") {
        std::string druckform;
        daten->getDruckKontext()->getDrucksteuernummer(nummer, druckform);
        const std::string zeile = liesText(*parameter, variable::PREFIX_STEUERNUMMER) + util::trim(druckform);
        setzeKopfzeilen(*ausgabe, zeile, zeile, zeile);
    } else if (art == "O") {
        const std::string prefix = liesText(*parameter, "prefix.ordnungsbegriff");
        // The substitute replaces the number on page one only: prefix "Nr. ", number "4711" and
        // substitute "siehe Anlage" give "Nr. siehe Anlage" there and "Nr. 4711" on the following
        // pages. The key area gets a blank either way.
        const std::string ersatz = liesText(*parameter, "ordnungsbegriff.text.stb_erste_seite_druck");
        setzeKopfzeilen(*ausgabe, prefix + (ersatz.empty() ? nummer : ersatz), " ", prefix + nummer);
    } else {
        logFailure("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
}

void ErklVorbereitung::exportVeranlagungszeitraumAlsJahr(const std::string& zeitraum, SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::ErklVorbereitung::exportVeranlagungszeitraumAlsJahr");
    ausgabe->setStringVariable(variable::VERANLAGUNGSZEITRAUM, zeitraum);
    ausgabe->setStringVariable("export.meta.veranlagungszeitraum.kurzform", util::withoutCentury(zeitraum));
}

void ErklVorbereitung::exportTelefonnummer(const ServicePtr& service, const SimplyTypedMap* parameter,
                                           SimplyTypedMap* ausgabe) {
    const std::string feldNummer = liesText(*parameter, "mitwirkung.telefon.feldid");
    // The template names the field that holds the telephone number. Without a value there is only
    // a detail line in the log, and the variable is not written.
    const std::optional<std::string> telefon = findeFeldwert(*service, feldNummer);
    if (!telefon) {
        logDetail("Daten für das Feld "_l9, feldNummer,
                  " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    // Only an integer gets the prefix: "0891234" does, while "089/1234" is printed as it stands.
    const std::string prefix =
        util::isInteger(*telefon) ? liesText(*parameter, "mitwirkung.telefon.prefixWennNumerisch") : "";
    ausgabe->setStringVariable("export.mitwirkung.aufbereiteteTelefonNr", prefix + *telefon);
}

void ErklVorbereitung::exportDateiname(const plugin2::iface::IFlagSource* flags, const QIMErklDaten* erklaerung,
                                       SimplyTypedMap* ausgabe) {
    std::string identifikation = erklaerung->getStNr();
    // Only an ID that is there adds a "_": number "123", an empty first ID and the second ID "789"
    // give "123_789".
    for (const std::string& id : {erklaerung->getID(), erklaerung->getIDEhefrau()}) {
        if (!id.empty()) {
            identifikation += "_" + id;
        }
    }
    // A fresh object will do, since exportAusgabedateiname works on its arguments alone. It also
    // replaces the path characters, so the parts are joined here as they are.
    BaseFixation2().exportAusgabedateiname(flags, erklaerung->getZeitraum(), identifikation, ausgabe);
}

bool ErklVorbereitung::getFeldWert(FormatState* state, const std::string& feldNummer, std::string& wert) {
    ServicePtr service;
    const auto gefunden = getDataSetService(state, service) ? findeFeldwert(*service, feldNummer) : std::nullopt;
    // Without a value the caller's text is kept, and only the result tells the cases apart. A
    // missing service counts like a missing field.
    wert = gefunden.value_or(wert);
    return gefunden.has_value();
}

}  // namespace dorv::print2
