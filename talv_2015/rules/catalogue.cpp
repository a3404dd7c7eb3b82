/*
 * Gathers the rules of the forms into one fixed order and files them for lookup. CHAPTERS pairs a
 * form with a function that builds its rules at the first call; globalRules() and rulesOfField()
 * walk the chapters once and keep pointers to the rules. The order of the chapters decides the
 * order of their results.
 */
#include "talv_2015/rules/catalogue.h"

#include <vector>

#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/forms/forms.h"

namespace dorv_77_2015 {
namespace {

// Each add function gets its own instantiation and so its own static list. The list is const once
// built, so pointers to its rules stay valid.
template <void (*add)(Rules&)>
const Rules& built() {
    static const Rules rules = [] {
        Rules added;
        add(added);
        return added;
    }();
    return rules;
}

constexpr Chapter CHAPTERS[] = {
    {VORSATZDAT, built<addRecordHeaderRules>},
    {TALV, built<addBusinessRules>},
    {TALV, built<addProfitRules>},
    {TALV, built<addCarryOverRules>},
    {TALV, built<addSupplementaryDataRules>},
    {AVTALV, built<addAssetRegisterRules>},
    {AVTALV, built<addShareDisposalRule>},
    {SZE, built<addInterestRules>},
    {SE, built<addSpecialProfitRules>},
    {SE, built<addSpecialCarryOverRules>},
    {AVSE, built<addSpecialAssetOwnerRules>},
    {AVSE, built<addSpecialAssetRegisterRules>},
    {ER, built<addSupplementaryBalanceOwnerRules>},
    {ER, built<addSupplementaryBalanceRules>},
};

std::vector<std::vector<const Rule*>> fileByField() {
    const mirdakrules_25_0::IMetaDataValidierung& meta = *getMetaInstanz()->getMetaDataValidierung();
    std::vector<std::vector<const Rule*>> byField(getMetaInstanz()->getFelder().size());
    for (const Chapter& chapter : CHAPTERS) {
        for (const Rule& rule : chapter.rules()) {
            // The field of a rule must be known to the model, since its internal number is the
            // index here.
            byField[meta.getInterneNummer(rule.field)].push_back(&rule);
        }
    }
    return byField;
}

}  // namespace

std::span<const Chapter> catalogue() {
    return CHAPTERS;
}

std::vector<const Rule*> globalRulesOf(std::span<const Chapter> chapters) {
    std::vector<const Rule*> global;
    for (const Chapter& chapter : chapters) {
        for (const Rule& rule : chapter.rules()) {
            if (rule.global) {
                global.push_back(&rule);
            }
        }
    }
    return global;
}

std::span<const Rule* const> globalRules() {
    static const std::vector<const Rule*> global = globalRulesOf(CHAPTERS);
    return global;
}

std::span<const Rule* const> rulesOfField(int interneFeldnummer) {
    static const std::vector<std::vector<const Rule*>> byField = fileByField();
    // std::ssize keeps the comparison signed, so a negative number is caught before it becomes an
    // index.
    if (interneFeldnummer < 0 || interneFeldnummer >= std::ssize(byField)) {
        return {};
    }
    return byField[interneFeldnummer];
}

}  // namespace dorv_77_2015
