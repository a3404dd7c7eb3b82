#include "comp/dorvqim2/print/iterator_attendants.h"

#include <utility>

#include "comp/dorvqim2/data/qim_identifier.h"
#include "comp/dorvqim2/print/print_log.h"
#include "comp/dorvqim2/print/schluessel_texte.h"
#include "comp/dorvqim2/print/variable_names.h"
#include "host/print2/formatter.h"

namespace dorv::print2 {
namespace {

constexpr std::string_view WIRD_IGNORIERT = "wird ignoriert";
constexpr std::string_view ABSTAND_GEWUENSCHT = "setzeAbstandVorErstemFeld";
constexpr std::string_view ABSTAND_DER_VORLAGE = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr char STANDARD_ABSTAND[] = "5";
/// The code number under which a subject area is printed.
constexpr char SACHBEREICH_KENNZAHL[] = "99";

/// Null, with a line in the log, when there is none.
VariablesPtr getLokaleVariablen(FormatState* state) {
    VariablesPtr lokal;
    if (!state->getVariables(lokal, FormatState::SCOPE_LOCAL)) {
        logFailure("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return lokal;
}

/// Gives the first field of a block its space, and withdraws the block's wish for the fields that follow.
void verbraucheAbstand(FormatState* state, FormatStateVariables& lokal) {
    int gewuenscht = 0;
    if (!lokal.getIntVariable(ABSTAND_GEWUENSCHT, gewuenscht) || gewuenscht != 1) {
        return;
    }
    std::string abstand = STANDARD_ABSTAND;
    if (!lokal.getStringVariable(ABSTAND_DER_VORLAGE, abstand)) {
        logDetail("Abstandswert nicht als Variable '", ABSTAND_DER_VORLAGE,
                  "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", STANDARD_ABSTAND);
    }
    lokal.setStringVariable("haru.platzDavor", abstand);
    if (VariablesPtr block; state->getEnclosingVariables(FormatState::SCOPE_LOCAL, block)) {
        block->setIntVariable(ABSTAND_GEWUENSCHT, 0);
    }
}

void setzeUndProtokolliere(FormatStateVariables& lokal, std::string_view name, const std::string& text) {
    lokal.setStringVariable(name, text);
    logDetail('\t', name, "\t:\t", text);
}

}  // namespace

bool BasicIteratorAttendant::getVariables(FormatState* state, FormatState::variable_scope_t scope, VariablesPtr& out) {
    return holeVariablen(state, scope, out, WIRD_IGNORIERT);
}

bool BasicIteratorAttendant::getDataSetService(FormatState* state, ServicePtr& out) {
    return holeService(state, out, WIRD_IGNORIERT);
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState* state) {
    VariablesPtr lokal;
    return getVariables(state, FormatState::SCOPE_LOCAL, lokal) ? liesText(*lokal, variable::VERANLAGUNGSZEITRAUM) : "";
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& variablen) {
    variablen.setIntVariable(ABSTAND_GEWUENSCHT, 1);
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, const Group*, int untersachbereich) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::beginSubArea");
    if (VariablesPtr lokal; getVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        lokal->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(untersachbereich));
    }
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, const Group* group, unsigned vordruckNr) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::beginPrintout");
    if (VariablesPtr lokal; getVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        lokal->setStringVariable("vordrucknr", std::to_string(vordruckNr));
        lokal->setStringVariable("vordruck.name", group->getTemplate()->getDefinition()->getName());
    }
}

void BasicIteratorAttendant::beginBlock(FormatState* state, const Group*) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::beginBlock");
    if (const VariablesPtr lokal = getLokaleVariablen(state)) {
        setzeAbstandVorErstemFeld(*lokal);
    }
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* state, const Group*, int mzi) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::beginMultiBlock");
    if (VariablesPtr lokal; getVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        lokal->setStringVariable("mzibereich.aktuellerMZI", std::to_string(mzi));
        setzeAbstandVorErstemFeld(*lokal);
    }
}

void BasicIteratorAttendant::beginField(FormatState* state, const Field*, DataField* daten) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::beginField");
    const VariablesPtr lokal = getLokaleVariablen(state);
    if (!lokal) {
        return;
    }
    logDetail("Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
              "mit Werten aus Feld mit Kennung = ", daten->getId());
    verbraucheAbstand(state, *lokal);

    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, SACHBEREICH_KENNZAHL);
    if (daten->hasSachbereich()) {
        setzeUndProtokolliere(*lokal, PRINT_OUTPUT_VAR_FIELD_SB, daten->getSachbereich());
    } else {
        logDetail("Kein Sachbereich fuer Feld mit ID=", daten->getId(), " gesetzt");
    }

    std::string wert;
    std::string kennzahlWert;
    formatFieldValue(state, daten, wert, kennzahlWert);
    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, std::move(wert));
    if (daten->hasKennzahl()) {
        setzeUndProtokolliere(*lokal, PRINT_OUTPUT_VAR_FIELD_KZ, daten->getKennzahl());
        lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, std::move(kennzahlWert));
    } else {
        logDetail("Keine Kennzahl fuer Feld mit ID=", daten->getId(), " gesetzt");
    }
}

void BasicIteratorAttendant::formatFieldValue(FormatState* state, const DataFieldPtr& daten, std::string& wert,
                                              std::string& kennzahlWert) {
    FieldContext kontext(*daten);
    kontext.setVZ(getVeranlagungszeitraum(state));
    kontext.setFormatState(state);
    if (ServicePtr service; getDataSetService(state, service)) {
        kontext.setPrintDaten(service->getPrintDaten());
    } else {
        logFailure("DataSetService nicht gefunden - wird ignoriert");
    }
    wert = FormatterFactory::getInstance(daten->getFormat()).format(kontext, kennzahlWert);
}

std::string BasicIteratorAttendant::mapRechtsform(const DataFieldPtr& daten) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::mapRechtsform");
    return std::string(getRechtsformText(daten->getValue()));
}

std::string BasicIteratorAttendant::mapReligion(FormatState* state, const DataFieldPtr& daten,
                                                int veranlagungszeitraum) {
    const auto trace = traceCall("dorv::print2::BasicIteratorAttendant::mapReligion");
    ServicePtr service;
    if (!getDataSetService(state, service)) {
        return "";
    }
    logDetail("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
    logDetail("Religionskey wird ersetzt");
    if (daten->getValue() == SONSTIGE_RELIGION) {
        logDetail("freieReligionField gelesen.");
        if (auto frei = findeFeldwert(*service, getFreieReligionFeld(qim2::getFeldnameOhnePfad(daten->getId())))) {
            return std::move(*frei);
        }
    }
    return std::string(getReligionText(daten->getValue(), veranlagungszeitraum));
}

void ErklIteratorAttendant::endField(FormatState* state, const Field*, DataField* daten) {
    const auto trace = traceCall("dorv::print2::ErklIteratorAttendant::endField");
    VariablesPtr global;
    if (daten->hasSachbereich() && getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        global->setStringVariable(CONTEXT_KEY_LETZTER_SB, daten->getSachbereich());
        logDetail("Setze >", CONTEXT_KEY_LETZTER_SB, "< auf >", daten->getSachbereich(), "<");
    }
}

}  // namespace dorv::print2
