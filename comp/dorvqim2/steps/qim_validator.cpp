/*
 * Runs the rules engine over one payload block and turns its findings into a result code. For each
 * call, process creates a new adapter, hands it to the conditions together with the block, lets
 * validate run the engine, and has judge read the adapter's counts. Entries reach the result while
 * the engine is still running, so they stay there even if it fails later.
 */
#include "comp/dorvqim2/steps/qim_validator.h"

#include <memory>
#include <utility>

#include "comp/dorvqim2/data/qim_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/services/qim_logger_adapter.h"
#include "comp/dorvqim2/steps/qim_ergebnis_adapter.h"
#include "comp/dorvqim2/taxoffice/defdaten_steuernummer_impl.h"
#include "rules/api/exceptions.h"
#include "rules/api/validierungs_modus.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace dorv::qim2 {

using namespace mirdakrules_25_0;

namespace {

// Without hints wanted the answer is FEHLER, whatever mitFehlern says. With hints wanted,
// mitFehlern decides between ALLE and HINWEIS alone.
int chooseRegelart(IFlagSource& flags) {
    const bool mitFehlern = flags.mitFehlern();
    if (!sindHinweiseGewuenscht(&flags)) {
        return regelart::FEHLER;
    }
    return mitFehlern ? regelart::ALLE : regelart::HINWEIS;
}

/// The fields of a block that are printed on the first page.
class ErsteSeiteFelder {
public:
    ErsteSeiteFelder(QIMDaten& block, const IMetaDatenartVZApp& meta) {
        for (const auto iterator = block.getIterator(); iterator->hasNext(); iterator->next()) {
            const IIdentifier& id = iterator->getIdentifier();
            const MetaFeld* feld = meta.findeFeld(id.getName());
            if (feld != nullptr && feld->istErsteSeiteFeld()) {
                // The set holds plain pointers, so the clone is owned by kopien_ and outlives the
                // iterator. Growth of the vector moves the owners, not the identifiers they point
                // to.
                menge_.insert(kopien_.emplace_back(id.clone()).get());
            }
        }
    }

    const IdentifierMenge& getMenge() const { return menge_; }

private:
    std::vector<std::unique_ptr<IIdentifier>> kopien_;
    IdentifierMenge menge_;
};

}  // namespace

void QimValidator::addApplikationsbedingung(const std::string& name,
                                            boost::shared_ptr<QimApplikationsbedingung> bedingung) {
    // The vector owns the condition and the map only points to it. A replaced condition stays in
    // the vector and still gets its context in process, but the engine no longer finds it by name.
    bedingungenNachName_[name] = bedingungen_.emplace_back(std::move(bedingung)).get();
}

int QimValidator::process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) {
    QimErgebnisAdapter ergebnis(&data, &block, &result);
    for (const auto& bedingung : bedingungen_) {
        // These pointers lead to this call's arguments and to a local adapter, so a condition may
        // use them only until process returns. The next call sets them anew.
        bedingung->setKontext(&data, &block, &ctx, &ergebnis);
    }
    try {
        validate(data, block, ctx, ergebnis);
    } catch (const ValidatorException& exception) {
        logError(logger(), "Aufruf des Validators scheiterte: ", exception.what());
        return code::INTERNAL_ERROR;
    }
    return judge(ergebnis);
}

void QimValidator::validate(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx,
                            QimErgebnisAdapter& ergebnis) {
    QimLoggerAdapter engineLogger(logger());
    const DefdatenSteuernummerImpl defdaten(ctx.getEnvironment());
    const ValidierungsModus modus{.defdatenSteuernummer = &defdaten, .regelart = chooseRegelart(data)};

    if (data.istErsteSeiteDruck()) {
        // Has to live until check returns, as the engine gets a reference to its set.
        const ErsteSeiteFelder felder(block, *validator_->getMeta());
        validator_->check(&block, felder.getMenge(), bedingungenNachName_, &ergebnis, &modus, &engineLogger);
    } else {
        validator_->checkAll(&block, bedingungenNachName_, &ergebnis, &modus, &engineLogger);
    }
}

int QimValidator::judge(QimErgebnisAdapter& ergebnis) const {
    // Errors outrank hints: one error and three hints give ERRORS_FOUND. An error of a category
    // that is not counted leaves the code as it is.
    if (const int fehler = ergebnis.getAnzahl(WERT_FEHLER) + ergebnis.getAnzahl(AUSLASSUNGS_FEHLER); fehler > 0) {
        logInfo(logger(), "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return code::ERRORS_FOUND;
    }
    if (const int hinweise = ergebnis.getAnzahlHinweise(); hinweise > 0) {
        logInfo(logger(), "Es wurden ", hinweise, " Hinweise gefunden");
        return code::HINTS_FOUND;
    }
    logDebug(logger(), "Beende Validierung: Keine Fehler gefunden");
    return code::OK;
}

}  // namespace dorv::qim2
