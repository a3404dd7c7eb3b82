#pragma once

// The checkers of a partial check, one for each rule kind. Each runs the rules that report on a given field.
//
//     TVCheckFehler_dorv_77_2015 checker;
//     checker.setR(&regeln);
//     checker.check(laufzeit, feld.getInterneNummer(), {1, 7});

#include <vector>

namespace mirdakrules_25_0 {
class BedingungsOperatorHelper;
}

namespace dorv_77_2015 {

class R_dorv_77_2015;

class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// `indizes` holds the field's running form number and row; 0 or no entry stands for any. Whether the field's form
    /// is present makes no difference.
    virtual void check(mirdakrules_25_0::BedingungsOperatorHelper& regelLaufzeit, int interneFeldnummer,
                       const std::vector<int>& indizes) const = 0;
};

class TVCheckFehler_dorv_77_2015 : public ITeilValidierungChecker {
public:
    /// To be called before `check`.
    void setR(const R_dorv_77_2015* regeln) { regeln_ = regeln; }
    void check(mirdakrules_25_0::BedingungsOperatorHelper& regelLaufzeit, int interneFeldnummer,
               const std::vector<int>& indizes) const override;

private:
    const R_dorv_77_2015* regeln_ = nullptr;
};

/// The data type has no hint rules.
class TVCheckHinweis_dorv_77_2015 : public ITeilValidierungChecker {
public:
    void setR(const R_dorv_77_2015* /*regeln*/) {}
    void check(mirdakrules_25_0::BedingungsOperatorHelper& /*regelLaufzeit*/, int /*interneFeldnummer*/,
               const std::vector<int>& /*indizes*/) const override {}
};

class TVCheckAlle_dorv_77_2015 : public ITeilValidierungChecker {
public:
    void setR(const R_dorv_77_2015* regeln);
    void check(mirdakrules_25_0::BedingungsOperatorHelper& regelLaufzeit, int interneFeldnummer,
               const std::vector<int>& indizes) const override;

private:
    TVCheckFehler_dorv_77_2015 fehler_;
    TVCheckHinweis_dorv_77_2015 hinweise_;
};

}  // namespace dorv_77_2015
