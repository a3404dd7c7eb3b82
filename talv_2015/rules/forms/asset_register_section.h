#pragma once

// The kinds of rule that every group of an asset register has. Each takes the rule's id on AVTALV and on AVSE.
//
//     rule.totalGiven(606700, 656700, a.land.opening).says("...");

#include <string>

#include "talv_2015/rules/forms/asset_register_layout.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {

class RegisterSection {
public:
    RegisterSection(Rules& rules, std::string path, const AssetRegister& layout);

    /// The one of the two that belongs to this register.
    template <typename T>
    T choose(T onMain, T onSpecial) const {
        return isMain_ ? onMain : onSpecial;
    }

    RuleWriter operator()(int mainId, int specialId) const;

    /// A row with an amount has a label.
    RuleWriter rowsLabelled(int mainId, int specialId, const AssetGroup& group) const;
    /// A column with an amount has a total.
    RuleWriter totalGiven(int mainId, int specialId, const AssetColumn& amounts) const;
    /// The total is the sum of the rows. A total without any row passes.
    RuleWriter totalAddsUp(int mainId, int specialId, const AssetColumn& amounts) const;
    /// The closing value follows from the year's movements: among the totals, and in each row.
    RuleWriter totalsBalance(int mainId, int specialId, const AssetGroup& group) const;
    RuleWriter rowsBalance(int mainId, int specialId, const AssetGroup& group) const;

private:
    Section section_;
    bool isMain_;
};

}  // namespace dorv_77_2015
