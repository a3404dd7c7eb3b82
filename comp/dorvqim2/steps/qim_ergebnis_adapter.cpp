/*
 * Translates the engine's findings into entries of the run's result and keeps counts of its own
 * beside them. The result may have no room for a further entry, yet the counts go on, so a verdict
 * built on them does not depend on that limit.
 */
#include "comp/dorvqim2/steps/qim_ergebnis_adapter.h"

#include <utility>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "rules/formats/fehler_keys.h"

namespace dorv::qim2 {

using namespace mirdakrules_25_0;

namespace {

bool wirdGezaehlt(int kategorie) {
    return kategorie == AUSLASSUNGS_FEHLER || kategorie == WERT_FEHLER;
}

}  // namespace

ResultEntry makeResultEntry(const QIMDaten& block, const IIdentifier& feld, std::string regelName,
                            std::string fachlicheId, std::string text) {
    // Null for a block that is no declaration; the entry then carries the bare field name and no
    // private number.
    const auto* erkl = dynamic_cast<const QIMErklDaten*>(&block);
    const std::vector<int>& indizes = feld.getIndizes();
    // Must come before front() and back(), which need at least one index. Indices {2, 5} give
    // lfdNrVordruck "2" and mehrfachzeilenindex "5"; a single index serves as both.
    pruefeAnzahlIndizes(indizes);
    return {
        .nutzdatenticket = block.getNutzdatenTicket(),
        .feldidentifikator = erkl != nullptr ? erkl->getFeldnummer(feld) : getFeldnameOhnePfad(feld),
        .mehrfachzeilenindex = std::to_string(indizes.back()),
        .lfdNrVordruck = std::to_string(indizes.front()),
        .untersachbereich = getUntersachbereich(feld),
        .privateKennnummer = erkl != nullptr ? erkl->getPrivateKennnummer(feld) : "",
        .regelName = std::move(regelName),
        .fachlicheId = std::move(fachlicheId),
        .text = std::move(text),
    };
}

void QimErgebnisAdapter::fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId, IdentifierPtr feld,
                                         IdentifierPtr /*feld2*/, const std::string& text, int /*kategorie*/) {
    if (result_->hasRoomForHint()) {
        result_->addHint(makeResultEntry(*block_, *feld, regelName, fehlerId, text));
    }
    ++anzahlHinweise_;
}

void QimErgebnisAdapter::fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId, IdentifierPtr feld,
                                        IdentifierPtr /*feld2*/, const std::string& text, int kategorie) {
    // Leaves before the entry and the count, so the dropped error does not influence the verdict
    // either.
    if (istTestfall_ && fehlerId == FehlerKey::TEST_ID_NUMMER) {
        return;
    }
    if (result_->hasRoomForError()) {
        result_->addError(makeResultEntry(*block_, *feld, regelName, fehlerId, text));
    }
    // The category is used as an array index, so this test also keeps it within the two counters.
    if (wirdGezaehlt(kategorie)) {
        ++anzahlFehler_[static_cast<std::size_t>(kategorie)];
    }
}

int QimErgebnisAdapter::getAnzahl(int kategorie) {
    return wirdGezaehlt(kategorie) ? anzahlFehler_[static_cast<std::size_t>(kategorie)] : 0;
}

}  // namespace dorv::qim2
