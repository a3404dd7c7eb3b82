#include "talv_2015/validator.h"

#include <exception>

#include "rules/api/logger.h"
#include "rules/log/testfall_ausgabe.h"
#include "rules/run/check_command.h"
#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/rules_object.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

/// One call of `checkAll` or `check`.
struct Pruefung {
    void fuehreAus(IDaten* daten, IErgebnis* ergebnis) const {
        if (!logger->isDebugEnabled()) {
            pruefe(daten, ergebnis);
            return;
        }
        ErgebnisWrapper ergebnisWrapper(ergebnis);
        DatenWrapper datenWrapper(daten);
        const TestfallAusgabe ausgabe({&datenWrapper, &ergebnisWrapper, felder, &bedingungen, modus, logger, meta});
        pruefe(&datenWrapper, &ergebnisWrapper);
    }

    void pruefe(IDaten* daten, IErgebnis* ergebnis) const {
        try {
            CheckCommand command(regeln, modus, meta, logger);
            if (felder == nullptr) {
                command.checkAll(daten, bedingungen, ergebnis);
            } else {
                command.check(daten, *felder, bedingungen, ergebnis);
            }
        } catch (const std::exception& fehler) {
            if (logger->isErrorEnabled()) {
                logger->error("Unerwarteter Fehler in " + getOperation() + ": " + fehler.what());
            }
            throw;
        } catch (...) {
            if (logger->isErrorEnabled()) {
                logger->error("Unbekannte exception in " + getOperation() + ".");
            }
            throw;
        }
    }

    std::string getOperation() const {
        return felder == nullptr ? "Validator_dorv_77_2015::checkAll()" : "Validator_dorv_77_2015::check()";
    }

    IValidatorIntern* regeln;
    const IMetaDataValidierung* meta;
    /// Null for a full check.
    const IdentifierMenge* felder;
    const ApplikationsBedingungen& bedingungen;
    const ValidierungsModus* modus;
    ILogger* logger;
};

}  // namespace

MRValidator_dorv_77_2015::MRValidator_dorv_77_2015() = default;

MRValidator_dorv_77_2015::~MRValidator_dorv_77_2015() = default;

void MRValidator_dorv_77_2015::checkAll(IDaten* daten, const ApplikationsBedingungen& applikationsBedingungen,
                                        IErgebnis* ergebnis, const ValidierungsModus* modus, ILogger* logger) {
    initialisiere();
    const Pruefung pruefung{regeln_.get(), meta_->getMetaDataValidierung(), nullptr, applikationsBedingungen, modus,
                            logger};
    pruefung.fuehreAus(daten, ergebnis);
}

void MRValidator_dorv_77_2015::check(IDaten* daten, const IdentifierMenge& felder,
                                     const ApplikationsBedingungen& applikationsBedingungen, IErgebnis* ergebnis,
                                     const ValidierungsModus* modus, ILogger* logger) {
    initialisiere();
    const Pruefung pruefung{regeln_.get(), meta_->getMetaDataValidierung(), &felder, applikationsBedingungen, modus,
                            logger};
    pruefung.fuehreAus(daten, ergebnis);
}

const IMetaDatenartVZApp* MRValidator_dorv_77_2015::getMeta() {
    initialisiere();
    return meta_;
}

boost::any MRValidator_dorv_77_2015::getInfo(const std::string& key) {
    return dorv_77_2015::getInfo(key);
}

void MRValidator_dorv_77_2015::initialisiere() {
    if (!regeln_) {
        meta_ = getMetaInstanz();
        regeln_ = std::make_unique<R_dorv_77_2015>(meta_);
    }
}

}  // namespace dorv_77_2015
