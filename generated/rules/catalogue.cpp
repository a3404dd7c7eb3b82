/*
 * Lists the chapters of rules in their running order and derives from it an index from internal
 * field number to rules. Both are built when first needed: a chapter when its function is called,
 * the index on the first lookup, which builds every chapter. The index points into the chapters'
 * rules, so these must neither move nor change afterwards.
 */
#include "generated/rules/catalogue.h"

#include <vector>

#include "generated/meta/meta.h"
#include "generated/rules/forms/forms.h"

namespace dorv_77_2015 {
namespace {

template <void (*add)(Rules&)>
const Rules& built() {
    // Each `add` function has its own instance and so its own static, filled once.
    static const Rules rules = [] {
        Rules added;
        add(added);
        return added;
    }();
    return rules;
}

constexpr Chapter CHAPTERS[] = {
    {VORSATZDAT, built<addRecordHeaderRules>, true},
    {TALV, built<addBusinessRules>, true},
    {TALV, built<addProfitRules>, true},
    {TALV, built<addCarryOverRules>, true},
    {TALV, built<addSupplementaryDataRules>, false},
    {AVTALV, built<addAssetRegisterRules>, false},
    {AVTALV, built<addShareDisposalRule>, true},
    {SZE, built<addInterestRules>, true},
    {SE, built<addSpecialProfitRules>, true},
    {SE, built<addSpecialCarryOverRules>, true},
    {AVSE, built<addSpecialAssetOwnerRules>, true},
    {AVSE, built<addSpecialAssetRegisterRules>, false},
    {ER, built<addSupplementaryBalanceOwnerRules>, true},
    {ER, built<addSupplementaryBalanceRules>, false},
};

std::vector<std::vector<const Rule*>> fileByField() {
    const mirdakrules_25_0::IMetaDataValidierung& meta = *getMetaInstanz()->getMetaDataValidierung();
    std::vector<std::vector<const Rule*>> byField(getMetaInstanz()->getFelder().size());
    for (const Chapter& chapter : CHAPTERS) {
        for (const Rule& rule : chapter.rules()) {
            // The number serves as an index unchecked, so each rule must name a field that the
            // meta data knows. Within a field, rules keep the order of the chapters.
            byField[meta.getInterneNummer(rule.field)].push_back(&rule);
        }
    }
    return byField;
}

}  // namespace

std::span<const Chapter> catalogue() {
    return CHAPTERS;
}

std::span<const Rule* const> rulesOfField(int interneFeldnummer) {
    static const std::vector<std::vector<const Rule*>> byField = fileByField();
    // With 500 fields, -1 and 500 both give an empty span.
    if (interneFeldnummer < 0 || interneFeldnummer >= std::ssize(byField)) {
        return {};
    }
    return byField[interneFeldnummer];
}

}  // namespace dorv_77_2015
