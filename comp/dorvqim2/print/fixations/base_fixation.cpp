// The base fixation's exports about the print run.

#include "comp/dorvqim2/print/fixations/base_fixation.h"

#include <vector>

#include "comp/dorvqim2/print/print_log.h"
#include "comp/dorvqim2/print/variable_names.h"
#include "host/print2/exceptions.h"
#include "util/convert.h"
#include "util/date_time.h"
#include "util/latin9.h"
#include "util/strings.h"
#include "util/version.h"

namespace dorv::print2::businesslogic {
namespace {

constexpr int ENGINE_IST_SERVER = 1;
constexpr int ENGINE_IST_CLIENT = 2;

struct Druckmodus {
    const char* name;
    const char* hinweis;
    bool istFehler = false;
};

/// By the number of the mode.
constexpr Druckmodus DRUCKMODI[] = {
    {"UNKNOWN", "Unbekannter Druckmodus", true},
    {"PREVIEW", "*** Entwurf ***"},
    {"LIVE", " "},
    {"DEBUG", "*** Debugversion ***"},
};
constexpr Druckmodus UNGUELTIGER_DRUCKMODUS{"UNGUELTIG", "Ungueltiger Druckmodus", true};

void setzeWennNichtLeer(SimplyTypedMap& ausgabe, std::string_view name, const std::string& text) {
    if (!text.empty()) {
        ausgabe.setStringVariable(name, text);
    }
}

void protokolliereVersandart(const IPrintDaten& daten) {
    logDetail("Steuerfall Versandart: ", daten.getFlagSource()->getVersandart());
}

/// The field's property `basisName` names the variable.
void exportDebugFeld(const DataField& feld, SimplyTypedMap& ausgabe, std::string_view basisName) {
    const AbstractDataItem* item = findeDataItem(&feld);
    if (!item) {
        logFailure(KEIN_DATA_ITEM);
    } else if (std::string name; item->getProperty(basisName, name)) {
        ausgabe.setStringVariable(name, feld.getValue());
    } else {
        logFailure("Bei Feld mit ID >", basisName, "< ist die Eigenschaft >", basisName,
                   "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

bool istSteuerfallGesetzt(const IPrintDaten* daten) {
    if (!daten) {
        logFailure("Steuerfall ist nicht gesetzt!");
    }
    return daten != nullptr;
}

void BaseFixation2::evaluate(FormatState* state, const std::list<std::string>&, const SimplyTypedMap* parameter,
                             SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::evaluate");
    const std::string abbruch = " - BaseFixation wird abgebrochen";
    ServicePtr service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden" + abbruch, __FILE__, __LINE__);
    }
    const IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        throw PrintException(KEINE_STEUERFALLDATEN + abbruch, __FILE__, __LINE__);
    }
    VariablesPtr global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        throw PrintException("Keine globalen Variablen gefunden" + abbruch, __FILE__, __LINE__);
    }
    const IFlagSource& flags = *daten->getFlagSource();

    exportIstSigniert(global, daten);
    exportTestfall(service, ausgabe);
    exportOperatingMode(state, global);
    exportFusszeile(daten, global, parameter, ausgabe);
    exportHashcode(flags.getHashcode(), ausgabe);
    exportUebermittlungszeitpunkt(daten, ausgabe);
    exportFeldVariablen(state, parameter, ausgabe, "feldvariablen.feldids", false);
    exportFeldVariablen(state, parameter, ausgabe, "feldvariablen.feldids.optional", true);
    exportDebugVariables(state, ausgabe, variable::DEBUG_VARIABLE);
    exportDruckmodus(findeDruckmodus(*global).value_or(PRINT_MODE_UNKNOWN), ausgabe);
    ausgabe->setStringVariable(variable::IST_ERSTE_SEITE_DRUCK, flags.istErsteSeiteDruck() ? "1" : "0");
    ausgabe->setStringVariable(variable::COPYRIGHT, "");
}

void BaseFixation2::exportIstSigniert(const VariablesPtr& global, const IPrintDaten* daten) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportIstSigniert");
    // No derived class decides what counts as signed.
    const bool signiert = BaseFixation2::istSteuerfallSigniert(daten);
    if (global->hasVariable(variable::IST_SIGNIERT)) {
        logDetail("Ausdruck gilt bereits als signiert: ", liesText(*global, variable::IST_SIGNIERT));
        return;
    }
    protokolliereVersandart(*daten);
    global->setStringVariable(variable::IST_SIGNIERT, signiert ? JA : NEIN);
    logDetail(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

bool BaseFixation2::istSteuerfallSigniert(const IPrintDaten* daten) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::istSteuerfallSigniert");
    if (!daten) {
        logFailure("Kein Steuerfall übergeben!"_l9);
        throw PrintException("Kein Steuerfall übergeben! - Abbruch."_l9, __FILE__, __LINE__);
    }
    protokolliereVersandart(*daten);
    return daten->getFlagSource()->isAuthentifiziert();
}

void BaseFixation2::exportOperatingMode(FormatState* state, const VariablesPtr& global) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportOperatingMode");
    if (ServicePtr service; !getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__,
                             __LINE__);
    }
    if (global->hasVariable(variable::BETRIEBSMODUS)) {
        return;
    }
    const std::optional<std::string> angabe = findeText(*global, variable::ENGINE_BETRIEBSMODUS);
    if (!angabe) {
        logNotice("Betriebsmodus per Variable ", variable::ENGINE_BETRIEBSMODUS,
                  " NICHT angegeben - Annahme: Client - Betrieb");
    }
    const int nummer = angabe ? util::toInt(*angabe, 0) : ENGINE_IST_CLIENT;
    const char* modus = nummer == ENGINE_IST_SERVER   ? MODUS_SERVER
                        : nummer == ENGINE_IST_CLIENT ? MODUS_CLIENT
                                                      : MODUS_UNBEKANNT;
    global->setStringVariable(variable::BETRIEBSMODUS, modus);
    if (nummer == ENGINE_IST_SERVER) {
        setupServerMode(global);
    } else if (nummer == ENGINE_IST_CLIENT) {
        setupClientMode(global);
    } else {
        logFailure("Unbekannter Betriebsmodus von dorvprint: ", nummer);
    }
    if (angabe) {
        logDetail("DORVPrint Betriebsmodus: ", modus);
    }
}

void BaseFixation2::setupClientMode(const VariablesPtr&) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::setupClientMode");
}

void BaseFixation2::setupServerMode(const VariablesPtr&) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::setupServerMode");
}

void BaseFixation2::exportTestfall(const ServicePtr& service, SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportTestfall");
    const IFlagSource& flags = *service->getPrintDaten()->getFlagSource();
    ausgabe->setStringVariable(variable::TESTMERKER, flags.getTestmerker());
    logDetail("Testmerker: ", flags.getTestmerker());
    logDetail("Hersteller: ", flags.getHerstellerId());
    logDetail(flags.istTestfall() ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    ausgabe->setStringVariable(variable::IST_TESTFALL, flags.istTestfall() ? JA : NEIN);
}

void BaseFixation2::exportFusszeile(const IPrintDaten* daten, const VariablesPtr&, const SimplyTypedMap* parameter,
                                    SimplyTypedMap* ausgabe) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportFusszeile");
    setzeWennNichtLeer(*ausgabe, variable::FUSSTEXT, daten->getFlagSource()->getFusstext());
    const std::string prefix = liesText(*parameter, variable::PREFIX_PROGRAMMVERSION);
    ausgabe->setStringVariable(variable::PROGRAMMVERSION, prefix + formatVersion(util::PRODUCT_VERSION));
}

std::string BaseFixation2::formatVersion(const std::string& version) {
    return util::replaceAll(util::replaceAll(version, ",", "."), " ", "");
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* ausgabe) {
    setzeWennNichtLeer(*ausgabe, variable::HASHCODE, hashcode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const IPrintDaten* daten, SimplyTypedMap* ausgabe) {
    if (!istSteuerfallGesetzt(daten)) {
        return;
    }
    const std::string text = daten->getFlagSource()->getUebermittlungszeitpunkt();
    if (text.empty()) {
        logDetail("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // The text is the host's own, and is trusted.
    util::DorvDate zeitpunkt;
    util::parseDorvDate(text, zeitpunkt);
    ausgabe->setStringVariable(variable::UEBERMITTLUNG_DATUM, zeitpunkt.format("%d.%m.%Y"));
    ausgabe->setStringVariable(variable::UEBERMITTLUNG_ZEIT, zeitpunkt.format("%H:%M:%S"));
}

void BaseFixation2::exportFeldVariablen(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                        std::string_view schluessel, bool optional) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportFeldVariablen");
    const std::optional<std::string> liste = findeText(*parameter, schluessel);
    if (!liste) {
        return;
    }
    const std::string prefix = liesText(*parameter, "prefix.feldvariablen");
    std::vector<std::string> feldNummern;
    PrintUtil_splitStringX(*liste, ",", feldNummern);
    for (const std::string& nummer : feldNummern) {
        exportDataField(state, nummer, ausgabe, prefix + nummer, optional, "");
    }
}

void BaseFixation2::exportDebugVariables(FormatState* state, SimplyTypedMap* ausgabe, std::string_view basisName) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportDebugVariables");
    ServicePtr service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (!service->getPrintDaten()) {
        logFailure(KEINE_STEUERFALLDATEN, "!");
        return;
    }
    VariablesPtr global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return;
    }
    if (findeDruckmodus(*global) != PRINT_MODE_DEBUG) {
        logDetail(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    DataFieldPtr feld;
    for (unsigned i = 1; service->getDataField(std::string(basisName) + "." + std::to_string(i), feld); ++i) {
        exportDebugFeld(*feld, *ausgabe, basisName);
    }
}

void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap* ausgabe) {
    const bool gueltig = druckmodus >= 0 && druckmodus < std::ssize(DRUCKMODI);
    const Druckmodus& modus = gueltig ? DRUCKMODI[druckmodus] : UNGUELTIGER_DRUCKMODUS;
    if (modus.istFehler) {
        logFailure(modus.hinweis);
    }
    ausgabe->setStringVariable(variable::DRUCKMODUS, modus.name);
    ausgabe->setStringVariable(variable::DRUCKMODUS_HINWEIS, modus.hinweis);
}

}  // namespace dorv::print2::businesslogic
