#include "comp/dorvqim2/checks/block_checks.h"

#include <optional>
#include <stdexcept>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/steps/qim_ergebnis_adapter.h"
#include "rules/formats/fehler_keys.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "util/latin9.h"
#include "util/strings.h"

namespace dorv::qim2 {
namespace {

// The host's messages.
constexpr int EMPFAENGER_PASST_NICHT_ZUR_STEUERNUMMER = 10010;
constexpr int EMPFAENGER_KEIN_FINANZAMT = 10422;
constexpr int FELD_OHNE_AUTHENTIFIZIERUNG = 10441;
constexpr int AUTHENTIFIZIERUNG_OHNE_FELD = 10442;
/// An unreadable sub-area stands twice in the finding of each field that it numbers, and a declaration may give one of
/// any length. A finding shows at most this much of it, so that the result keeps in proportion to the declaration.
constexpr std::size_t GEZEIGTE_USB_LAENGE = 1000;

/// Logs each value of a field that is unknown or marked as inserted, and tells whether it is marked.
bool istEingefuegt(const FeldAnzahl& feld, const mirdakrules_25_0::IMetaDatenartVZApp& meta, IPluginLogger* logger) {
    const mirdakrules_25_0::MetaFeld* metaFeld = meta.findeFeld(feld.name);
    const std::string_view kennzeichen = metaFeld != nullptr ? metaFeld->getEingefuegtKennzeichen() : "";
    const bool eingefuegt = kennzeichen == "J" || kennzeichen == "P";
    for (std::size_t i = 0; (metaFeld == nullptr || eingefuegt) && i < feld.anzahl; ++i) {
        if (eingefuegt) {
            logError(logger, "Nutzdaten enthalten das Feld \"", feld.name,
                     R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
        } else {
            logWarning(logger, "Unbekanntes Feld \"", feld.name,
                       "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        }
    }
    return eingefuegt;
}

}  // namespace

int CheckAuthentification::process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx,
                                   ProcessingResult& result) {
    const bool gefuellt = !util::trim(block.getWert(feld_)).empty();
    if (gefuellt == data.isAuthentifiziert()) {
        return code::OK;
    }
    result.addError(block.getNutzdatenTicket(), gefuellt ? FELD_OHNE_AUTHENTIFIZIERUNG : AUTHENTIFIZIERUNG_OHNE_FELD,
                    ctx);
    return code::ERRORS_FOUND;
}

int CheckErklEmpfaenger::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx,
                                 ProcessingResult& result) {
    const std::string_view empfaenger = util::trimView(erkl.getEmpfaenger());
    const std::string_view art = util::trimView(erkl.getEmpfaengerId());
    int returnCode = code::OK;
    const auto report = [&](int messageNumber) {
        result.addError(erkl.getNutzdatenTicket(), messageNumber, ctx);
        returnCode = code::ERRORS_FOUND;
    };

    if (empfaenger.empty() || art == "L") {
        report(EMPFAENGER_KEIN_FINANZAMT);
    }
    const bool finanzamt = art == "F";
    if (finanzamt && erkl.getOrdNrArt() == "S" &&
        empfaenger != util::left(util::trim(erkl.getStNr()), FINANZAMTSNUMMER_LAENGE)) {
        report(EMPFAENGER_PASST_NICHT_ZUR_STEUERNUMMER);
    }
    // Nothing after this step may build on a recipient that names no office: the order key of a new case begins
    // with it, whatever its kind, and the state of a tax office is its first two digits. Only a tax office is
    // looked up.
    const std::optional<int> nummer = erkl.getFinanzamtsnummer();
    const bool unbrauchbar = finanzamt ? !nummer || !ctx.getEnvironment()->istBundesfinanzamtsnummerGueltig(*nummer)
                                       : erkl.istNeuaufnahme() && !nummer;
    if (unbrauchbar) {
        logError(logger(), "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
        return code::INVALID_RECIPIENT;
    }
    return returnCode;
}

int CheckEingefuegtKennzeichen::process(IFlagSource&, QIMDaten& block, const ProcessingContext&, ProcessingResult&) {
    int returnCode = code::OK;
    for (const FeldAnzahl& feld : block.getWerte().getNamen()) {
        try {
            if (istEingefuegt(feld, *meta_, logger())) {
                returnCode = code::INSERTED_FIELD;
            }
        } catch (const std::runtime_error& error) {
            logError(logger(), "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", feld.name,
                     "\" : ", error.what());
            return code::INTERNAL_ERROR;
        }
    }
    return returnCode;
}

int CheckNotParsableUntersachbereiche::process(IFlagSource&, QIMDaten& block, const ProcessingContext&,
                                               ProcessingResult& result) {
    auto* erkl = dynamic_cast<QIMErklDaten*>(&block);
    if (erkl == nullptr) {
        return code::INTERNAL_ERROR;
    }
    const auto& unlesbare = erkl->getNichtParsbareUntersachbereiche();
    for (const auto& [feld, untersachbereich] : unlesbare) {
        if (!result.hasRoomForError()) {
            break;
        }
        const std::string gezeigt(untersachbereich.substr(0, GEZEIGTE_USB_LAENGE));
        ResultEntry entry = makeResultEntry(*erkl, feld, mirdakrules_25_0::FORMALE_PRUEFUNG,
                                            std::string(mirdakrules_25_0::FehlerKey::KEIN_USB_ANGEGEBEN),
                                            "Für das Feld '$"_l9 + erkl->getFeldname(feld) + "@" + gezeigt +
                                                "$' wurde kein oder ein ungültiger USB angegeben."_l9);
        entry.untersachbereich = gezeigt;
        result.addError(std::move(entry));
    }
    return unlesbare.empty() ? code::OK : code::ERRORS_FOUND;
}

}  // namespace dorv::qim2
