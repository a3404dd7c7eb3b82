/*
 * Hands out one shared checker per country prefix, building it from the table of getUstIdNrLaender
 * on the first request unless one was already added. Lookup and insertion each lock the mutex
 * themselves, so getValidator must not hold it when it calls them. Entries are neither removed nor
 * replaced, so a returned pointer stays good as long as the registry lives.
 */
#include "rules/fieldtypes/vat/ustidnr_validator.h"

#include <utility>

#include "rules/fieldtypes/vat/laender.h"

namespace mirdakrules_25_0 {

UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view laenderkuerzel) {
    if (const IUstIdNrValidator* validator = finde(laenderkuerzel)) {
        return validator;
    }
    if (auto validator = erzeugeValidator(laenderkuerzel)) {
        addValidator(laenderkuerzel, std::move(validator));
    }
    // Two threads may both build a validator for "AT"; try_emplace keeps the first, and this
    // second lookup makes both callers return that stored one.
    return finde(laenderkuerzel);
}

bool UstIdNrValidatorRegistry::addValidator(std::string_view laenderkuerzel,
                                            std::unique_ptr<IUstIdNrValidator> validator) {
    const std::lock_guard lock(mutex_);
    return validatoren_.try_emplace(std::string(laenderkuerzel), std::move(validator)).second;
}

std::unique_ptr<IUstIdNrValidator> UstIdNrValidatorRegistry::erzeugeValidator(std::string_view laenderkuerzel) {
    for (const UstIdNrLand& land : getUstIdNrLaender()) {
        if (land.kuerzel == laenderkuerzel) {
            return land.erzeuge();
        }
    }
    return nullptr;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::finde(std::string_view laenderkuerzel) {
    const std::lock_guard lock(mutex_);
    const auto eintrag = validatoren_.find(laenderkuerzel);
    return eintrag == validatoren_.end() ? nullptr : eintrag->second.get();
}

}  // namespace mirdakrules_25_0
