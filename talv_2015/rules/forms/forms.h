#pragma once

// The rule catalogue, chapter by chapter. Each function appends its rules in the order in which they run.
//
// The receiving office applies the same catalogue. Ids, reported fields, messages and the order show in every result,
// so they stay as they are even where they look odd.
//
// To find the rule behind an error, search this folder for its id. A field 65xxxxx of the form AVSE is not written out:
// it is the field 60xxxxx of asset_register_layout.h.

#include "talv_2015/rules/language/rule.h"

namespace dorv_77_2015 {

void addRecordHeaderRules(Rules& rules);

// The main form TALV and its attachments AVTALV and SZE.
void addBusinessRules(Rules& rules);
void addProfitRules(Rules& rules);
void addCarryOverRules(Rules& rules);
void addSupplementaryDataRules(Rules& rules);
void addAssetRegisterRules(Rules& rules);
void addShareDisposalRule(Rules& rules);
void addInterestRules(Rules& rules);

// The participants' forms SE, AVSE and ER.
void addSpecialProfitRules(Rules& rules);
void addSpecialCarryOverRules(Rules& rules);
void addSpecialAssetOwnerRules(Rules& rules);
void addSpecialAssetRegisterRules(Rules& rules);
void addSupplementaryBalanceOwnerRules(Rules& rules);
void addSupplementaryBalanceRules(Rules& rules);

}  // namespace dorv_77_2015
