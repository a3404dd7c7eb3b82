// A declaration that fills everything, and what each single slip in it brings about.

#include "tests/support/complete_declaration.h"

#include <gmock/gmock.h>

#include "tests/talv_2015/rules/check.h"

namespace dorv_77_2015::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// Participants 1 and 2, with the rows 1 and 99 in every list.
const Declaration& correct() {
    // Built once, since many tests start from it; they change copies.
    static const Declaration declaration = [] {
        Declaration twoRows = completeDeclaration(2, 2);
        for (DeclaredValue& value : twoRows) {
            // Row 2 becomes row 99, the highest row of the list fields. The gap between makes sure
            // that rules reach the last row and do not stop at the first empty one.
            value.row = value.row == 2 ? 99 : value.row;
        }
        return twoRows;
    }();
    return declaration;
}

Texts findingsWithout(const std::string& field) {
    // An address that is not in the declaration would remove nothing and leave the correct
    // declaration to be checked.
    return Check(changed(correct(), field + "=")).all().findings();
}

Declaration oneCentOff(const std::string& field) {
    Declaration declaration = correct();
    // The address must exist, as the result of the search is used without a test.
    const auto value = std::ranges::find(declaration, field, [](const DeclaredValue& v) { return address(v); });
    // Flipping the lowest bit swaps the digits in pairs, 0 with 1 up to 8 with 9, so the last
    // digit changes by one and the value stays well-formed.
    value->value.back() ^= 1;
    return declaration;
}

/// Each finding as the section of its rule and its field.
Texts sectionsAndFields(const Declaration& declaration) {
    Texts result;
    // A named object, because the loop below holds a reference into its sink; a temporary Check
    // could be gone before the first pass.
    Check check(declaration);
    for (const auto& finding : check.all().sink.findings) {
        // Cuts off the last part of the rule path and keeps the part before it:
        // "a/Summenpruefung/b" gives "Summenpruefung".
        const std::string section = finding.rule.substr(0, finding.rule.rfind('/'));
        result.push_back(section.substr(section.rfind('/') + 1) + " " + address(finding.field));
    }
    return result;
}

TEST(CompleteDeclaration, HasNoFinding) {
    EXPECT_THAT(Check(correct()).all().findings(), IsEmpty());
    EXPECT_THAT(Check(completeDeclaration(1, 99)).all().findings(), IsEmpty());
}

TEST(CompleteDeclaration, AMalformedValueGivesItsFormalErrorAndNoOther) {
    const Declaration declaration = completeDeclaration(1, 1);
    for (std::size_t i = 0; i < declaration.size(); ++i) {
        Declaration malformed = declaration;
        // One leading blank in one value at a time. Sums and mandatory fields that depend on the
        // value must stay silent, so the formal error is the only finding.
        malformed[i].value.insert(0, " ");
        EXPECT_THAT(Check(malformed).all().findings(), ElementsAre("fuehrendesBlank " + address(malformed[i])));
    }
}

TEST(CompleteDeclaration, NoPartialCheckOfOneFieldHasAFinding) {
    const Declaration declaration = completeDeclaration(1, 1);
    // One Check serves all fields; its sink collects across the runs, so the single expectation at
    // the end covers each of them.
    Check check(declaration);
    for (const DeclaredValue& value : declaration) {
        check.only(address(value).c_str());
    }
    EXPECT_THAT(check.findings(), IsEmpty());
}

void expectGuarded(const ItemisedList<7>& group, int offset, int participant) {
    // The offset leads from a field to its twin: 6007013 + 500000 is 6507013.
    const auto at = [&](int field, int row = 1) { return address(std::to_string(field + offset), participant, row); };
    EXPECT_THAT(sectionsAndFields(changed(correct(), at(group.label, 99) + "=")),
                ElementsAre("WirtschaftsgutEinzelaufstellung " + at(group.label, 99)));

    for (std::size_t i = 0; i < group.rows.size(); ++i) {
        // 0 marks a column that this group does not have.
        if (group.rows[i] == 0) {
            continue;
        }
        // A superset, since removing a total may upset further rules besides the one that demands
        // it.
        EXPECT_THAT(sectionsAndFields(changed(correct(), at(group.totals[i]) + "=")),
                    IsSupersetOf({"Pruefung_Summe_angegeben " + at(group.totals[i])}));

        Texts expected{"Summenpruefung " + at(group.totals[i])};
        // A wrong amount in a row breaks the column's total and also the last column of the same
        // row. The first column is the exception when the group has a second one: then only its
        // total is reported.
        const bool costBesideOpeningValue = i == 0 && group.rows[1] != 0;
        if (!costBesideOpeningValue) {
            expected.push_back("Summenpruefung " + at(group.rows.back(), 99));
        }
        EXPECT_EQ(sectionsAndFields(oneCentOff(at(group.rows[i], 99))), expected);
    }
    // The last total is expected twice, as two separate findings on the same field.
    EXPECT_THAT(sectionsAndFields(oneCentOff(at(group.totals.back()))),
                ElementsAre("Summenpruefung " + at(group.totals.back()), "Summenpruefung " + at(group.totals.back())));
}

TEST(CompleteDeclaration, EveryColumnOfBothAssetRegistersIsGuarded) {
    for (const ItemisedList<7>& group : ASSET_GROUPS) {
        expectGuarded(group, 0, NO_PARTICIPANT);
        expectGuarded(group, 500000, 2);
    }
}

/// A column's two rules follow `sumIdBase` in the order of the columns.
void expectGuarded(const ItemisedList<3>& category, int labelId, int sumIdBase) {
    const auto at = [](int field, int row = 1) { return address(std::to_string(field), 2, row); };
    const auto finding = [](int id, const std::string& field) { return std::to_string(id) + " " + field; };
    EXPECT_THAT(findingsWithout(at(category.label, 99)), ElementsAre(finding(labelId, at(category.label, 99))));

    for (int i = 0; i < 3; ++i) {
        if (category.rows[i] == 0) {
            continue;
        }
        const std::string sum = at(category.totals[i]);
        // Ids advance by two per column: with base 669000, column 1 has 669003 for the absent
        // total and 669004 for the wrong one. A skipped column leaves its numbers unused.
        EXPECT_THAT(findingsWithout(sum), IsSupersetOf({finding(sumIdBase + 2 * i + 1, sum)}));
        EXPECT_THAT(Check(oneCentOff(at(category.rows[i], 99))).all().findings(),
                    ElementsAre(finding(sumIdBase + 2 * i + 2, sum)));
    }
}

TEST(CompleteDeclaration, EveryColumnOfTheSupplementaryBalanceIsGuarded) {
    // Both tables run parallel to INCREASES, so their order must follow it.
    constexpr int LABEL_IDS[] = {500, 501, 502, 515, 507, 508, 509, 514, 520, 510, 512, 513, 521, 522};
    constexpr int SUM_IDS[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120, 130, 140};
    constexpr std::size_t LOW_VALUE_ASSETS = 8;
    for (std::size_t i = 0; i < std::size(INCREASES); ++i) {
        expectGuarded(INCREASES[i], 666000 + LABEL_IDS[i], 669000 + SUM_IDS[i]);
        if (i != LOW_VALUE_ASSETS) {
            // The decreases have no counterpart to entry 8, so later entries move down by one.
            // Entry 9 uses DECREASES[8] with label id 666560 and sum base 669300.
            expectGuarded(DECREASES[i < LOW_VALUE_ASSETS ? i : i - 1], 666050 + LABEL_IDS[i], 669200 + SUM_IDS[i]);
        }
    }
}

}  // namespace
}  // namespace dorv_77_2015::test
