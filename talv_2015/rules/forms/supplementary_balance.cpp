// The form ER, a participant's supplementary balance: increases and decreases of asset values, by category.

#include <span>
#include <string>

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

using namespace std::string_literals;

/// A column of amounts and the field for its sum, with the rules that the sum is given and that it is right.
struct Column {
    // The field of the single amounts. A 0 here marks the column as absent: `addLabelRule` and
    // `addSumRules` test this member and no other, so a column with rows needs its remaining three
    // numbers filled in as well.
    int rows = 0;
    // The declared sum of the rows. In the effective column it also enters the total of the whole
    // direction, through `effectiveSums`.
    int sum = 0;
    int sumGivenId = 0;
    int sumRightId = 0;
};

/// An itemised list. A column that it lacks is all 0.
struct Category {
    // Appended to the path of the direction to name the section: "/ER/Mehrbetraege/" and
    // "Gebaeude" give "/ER/Mehrbetraege/Gebaeude".
    const char* container;
    // Spliced into the messages, so a title with umlauts or § carries the `_l9` suffix, like the
    // message texts around it.
    const char* title;
    // The field that names the asset. It is read per row, beside the amounts that it belongs to.
    int label;
    int labelGivenId;
    Column opening;
    Column neutral;
    Column effective;
    // Called by `addCategories` after the common rules and with the same section; null where a
    // category has no rules of its own.
    void (*addOwnRules)(const Section&) = nullptr;
};

/// One half of the form, with the words that its messages use for it and for its three columns.
struct Direction {
    // Has to end in a slash, because the container name is appended without a separator.
    const char* path;
    const char* title;
    // This text and the next two follow "Bei" or "bei" in the messages of `addSumRules`, so they
    // are worded in the dative.
    const char* opening;
    const char* neutral;
    const char* effective;
    // Only a view: the table has to outlive the direction, which the namespace-scope arrays below
    // do.
    std::span<const Category> categories;
};

// clang-format off
void addLowValueRules(const Section& rule) {
    // An amount of 0 is reported too: 0 and 25 break the rule, -25 does not. The `any` is not
    // redundant, since it supplies the row triggers that a per-row rule must have; the comparison
    // alone has none.
    rule(669090).on(6607636).when(any(row(6607636)) && amount(row(6607636)) >= 0)
        .says("Bei den geringwertigen Wirtschaftsgütern nach § 6 Abs. 2 EStG müssen Eintragungen zu Einzelbeträgen der gewinnwirksamen Minderungen negativ sein."_l9);
    // The same sign rule for the sum. The field has a single row, so `all` is enough here: it
    // limits the rule to a sum that is given, and no row triggers are needed.
    rule(669091).on(6607637).when(all(6607637) && amount(6607637) >= 0)
        .says("Bei den geringwertigen Wirtschaftsgütern nach § 6 Abs. 2 EStG muss die Eintragung zur Summe der gewinnwirksamen Minderungen negativ sein."_l9);
    // This category has no opening column, so the pair consists of the neutral and the effective
    // sum.
    rule(669092).on(6607635).checks(together({6607635, 6607637}))
        .says("Bei den geringwertigen Wirtschaftsgütern nach § 6 Abs. 2 EStG fehlt eine Eintragung zu den gewinnneutralen Zugängen oder zu den gewinnwirksamen Minderungen."_l9);
    // The two sums have to cancel out: additions of 1200 call for an effective sum of 1200 * -1 =
    // -1200.
    rule(669093).on(6607635).checks(equals(6607637, -amount(6607635)))
        .says("Bei den geringwertigen Wirtschaftsgütern nach § 6 Abs. 2 EStG muss der Saldo aus den gewinnneutralen Zugängen und den gewinnwirksamen Minderungen Null ergeben"_l9);
}

// Each entry is positional: container, title, label field, label rule, then the opening, neutral
// and effective columns as {rows, sum, rule for a missing sum, rule for a wrong sum}. Two swapped
// integers still compile, and the field numbers follow no common step, so none can be worked out
// from its neighbours. The `{}` of "Geringwertige_WG" leaves its opening column all 0. An entry
// added here gets the common rules and enters the total without further code.
constexpr Category INCREASE_CATEGORIES[] = {
    {"Grund_und_Boden", "Grund und Boden", 6607011, 666500,
     {6607012, 6607013, 669001, 669002}, {6607014, 6607015, 669003, 669004}, {6607016, 6607017, 669005, 669006}},
    {"Gebaeude", "Gebäude"_l9, 6607031, 666501,
     {6607032, 6607033, 669011, 669012}, {6607034, 6607035, 669013, 669014}, {6607036, 6607037, 669015, 669016}},
    {"Andere", "Andere (z. B. grundstücksgleiche Rechte)"_l9, 6607051, 666502,
     {6607052, 6607053, 669021, 669022}, {6607054, 6607055, 669023, 669024}, {6607056, 6607057, 669025, 669026}},
    {"Immaterielle_WG", "Immaterielle Wirtschaftsgüter"_l9, 6607244, 666515,
     {6607245, 6607224, 669031, 669032}, {6607246, 6607225, 669033, 669034}, {6607247, 6607226, 669035, 669036}},
    {"Kraftfahrzeuge", "Kraftfahrzeuge", 6607311, 666507,
     {6607312, 6607313, 669041, 669042}, {6607314, 6607315, 669043, 669044}, {6607316, 6607317, 669045, 669046}},
    {"Bueroausstattung", "Büroausstattung"_l9, 6607331, 666508,
     {6607332, 6607333, 669051, 669052}, {6607334, 6607335, 669053, 669054}, {6607336, 6607337, 669055, 669056}},
    {"Andere_bewegliche_WG", "Andere bewegliche Wirtschaftsgüter"_l9, 6607351, 666509,
     {6607352, 6607353, 669061, 669062}, {6607354, 6607355, 669063, 669064}, {6607356, 6607357, 669065, 669066}},
    {"Sammelposten", "Sammelposten", 6607381, 666514,
     {6607612, 6607613, 669071, 669072}, {6607614, 6607615, 669073, 669074}, {6607384, 6607393, 669075, 669076}},
    {"Geringwertige_WG", "geringwertige Wirtschaftsgüter nach § 6 Abs. 2 EStG"_l9, 6607631, 666520,
     {}, {6607634, 6607635, 669083, 669084}, {6607636, 6607637, 669085, 669086}, addLowValueRules},
    {"Anteile_an_Unternehmen", "Anteile an Unternehmen", 6607411, 666510,
     {6607412, 6607413, 669101, 669102}, {6607414, 6607415, 669103, 669104}, {6607416, 6607417, 669105, 669106}},
    {"Andere_Finanzanlagen", "Andere Finanzanlagen", 6607431, 666512,
     {6607432, 6607433, 669111, 669112}, {6607434, 6607435, 669113, 669114}, {6607436, 6607437, 669115, 669116}},
    {"Umlaufvermoegen", "Umlaufvermögen"_l9, 6607511, 666513,
     {6607512, 6607513, 669121, 669122}, {6607534, 6607535, 669123, 669124}, {6607514, 6607515, 669125, 669126}},
    {"Ruecklagen", "Rücklagen nach § 6c i. V. m. § 6b EStG, R 6.6 EStR"_l9, 6607711, 666521,
     {6607712, 6607713, 669131, 669132}, {6607714, 6607715, 669133, 669134}, {6607716, 6607717, 669135, 669136}},
    {"Sonstige_Korrekturen", "Sonstige Korrekturen", 6607731, 666522,
     {6607732, 6607733, 669141, 669142}, {6607734, 6607735, 669143, 669144}, {6607736, 6607737, 669145, 669146}},
};

// The same layout as for the increases, but without "Geringwertige_WG", and with all three columns
// present in each entry. Field numbers and rule ids differ from those of the increases even where
// the container name is the same.
constexpr Category DECREASE_CATEGORIES[] = {
    {"Grund_und_Boden", "Grund und Boden", 6607010, 666550,
     {6607020, 6607021, 669201, 669202}, {6607022, 6607023, 669203, 669204}, {6607024, 6607025, 669205, 669206}},
    {"Gebaeude", "Gebäude"_l9, 6607030, 666551,
     {6607040, 6607041, 669211, 669212}, {6607042, 6607043, 669213, 669214}, {6607044, 6607045, 669215, 669216}},
    {"Andere", "Andere (z. B. grundstücksgleiche Rechte)"_l9, 6607050, 666552,
     {6607060, 6607061, 669221, 669222}, {6607062, 6607063, 669223, 669224}, {6607064, 6607065, 669225, 669226}},
    {"Immaterielle_WG", "Immaterielle Wirtschaftsgüter"_l9, 6607243, 666565,
     {6607249, 6607228, 669231, 669232}, {6607250, 6607229, 669233, 669234}, {6607254, 6607255, 669235, 669236}},
    {"Kraftfahrzeuge", "Kraftfahrzeuge", 6607310, 666557,
     {6607322, 6607323, 669241, 669242}, {6607324, 6607325, 669243, 669244}, {6607326, 6607327, 669245, 669246}},
    {"Bueroausstattung", "Büroausstattung"_l9, 6607330, 666558,
     {6607342, 6607343, 669251, 669252}, {6607344, 6607345, 669253, 669254}, {6607346, 6607347, 669255, 669256}},
    {"Andere_bewegliche_WG", "Andere bewegliche Wirtschaftsgüter"_l9, 6607350, 666559,
     {6607362, 6607363, 669261, 669262}, {6607364, 6607365, 669263, 669264}, {6607366, 6607367, 669265, 669266}},
    {"Sammelposten", "Sammelposten", 6607380, 666564,
     {6607622, 6607623, 669271, 669272}, {6607386, 6607395, 669273, 669274}, {6607626, 6607627, 669275, 669276}},
    {"Anteile_an_Unternehmen", "Anteile an Unternehmen", 6607410, 666560,
     {6607420, 6607421, 669301, 669302}, {6607422, 6607423, 669303, 669304}, {6607424, 6607425, 669305, 669306}},
    {"Andere_Finanzanlagen", "Andere Finanzanlagen", 6607430, 666562,
     {6607440, 6607441, 669311, 669312}, {6607442, 6607443, 669313, 669314}, {6607444, 6607445, 669315, 669316}},
    {"Umlaufvermoegen", "Umlaufvermögen"_l9, 6607510, 666563,
     {6607516, 6607517, 669321, 669322}, {6607518, 6607519, 669323, 669324}, {6607520, 6607521, 669325, 669326}},
    {"Ruecklagen", "Rücklagen nach § 6c i. V. m. § 6b EStG, R 6.6 EStR"_l9, 6607710, 666571,
     {6607720, 6607721, 669331, 669332}, {6607722, 6607723, 669333, 669334}, {6607724, 6607725, 669335, 669336}},
    {"Sonstige_Korrekturen", "Sonstige Korrekturen", 6607730, 666572,
     {6607740, 6607741, 669341, 669342}, {6607742, 6607743, 669343, 669344}, {6607744, 6607745, 669345, 669346}},
};
// clang-format on

constexpr Direction INCREASES{
    "/ER/Mehrbetraege/",
    "Mehrbeträge"_l9,
    "Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums"_l9,
    "gewinnneutralen Zu- und Abgängen bei Mehrbeträgen"_l9,
    "gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge"_l9,
    INCREASE_CATEGORIES,
};

// Container names recur in both directions, so the path is what keeps
// "/ER/Minderbetraege/Gebaeude" apart from "/ER/Mehrbetraege/Gebaeude".
constexpr Direction DECREASES{
    "/ER/Minderbetraege/",
    "Minderbeträge"_l9,
    "Minderbeträgen zu Beginn des Gewinnermittlungszeitraums"_l9,
    "gewinnneutralen Zu- und Abgängen bei Minderbeträgen"_l9,
    "gewinnwirksamen Erhöhungen und Minderungen der Minderbeträge"_l9,
    DECREASE_CATEGORIES,
};

// Adds the rule that an amount in a row needs the name of its asset. One rule covers the columns
// of the category together, so a row with several amounts is not tested by a separate rule per
// column.
void addLabelRule(const Section& rule, const Direction& direction, const Category& category) {
    Fields amounts;
    for (const Column& amount : {category.opening, category.neutral, category.effective}) {
        // Without this test an absent column would put a field numbered 0 into the list. For
        // "Geringwertige_WG" the list becomes 6607634 and 6607636.
        if (amount.rows != 0) {
            amounts += row(amount.rows);
        }
    }
    // Amounts and label are both taken with `row`, so a name in one row does not serve for an
    // amount in another.
    rule(category.labelGivenId)
        .on(category.label)
        .checks(needs(amounts, row(category.label)))
        .says("Bei der Einzelaufstellung zu "s + direction.title + " für "_l9 + category.title +
              " ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben.");
}

// Adds the two rules for the sum of one column. They complement each other: the first deals with
// rows whose sum is missing, the second with a sum that differs from its rows.
void addSumRules(const Section& rule, const Column& amounts, const char* columnTitle, const char* categoryTitle) {
    // An absent column has rule ids of 0 as well, so nothing may be added for it.
    if (amounts.rows == 0) {
        return;
    }
    // `column` takes in all rows, so an amount in any one of them calls for the sum.
    rule(amounts.sumGivenId)
        .on(amounts.sum)
        .checks(needs(column(amounts.rows), amounts.sum))
        .says("Bei "s + columnTitle + " wurden für "_l9 + categoryTitle +
              " Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."_l9);
    // The function `sum` adds up the rows, while `amounts.sum` is the number of the field that
    // declares the result: rows of 100 and 250 call for 350. The message needs the explicit
    // `std::string` because it does not start from an `s` literal as the one above does.
    rule(amounts.sumRightId)
        .on(amounts.sum)
        .checks(total(amounts.sum, sum(column(amounts.rows))))
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei "_l9 + std::string(columnTitle) +
              " für "_l9 + categoryTitle + " stimmt nicht mit dem erklärten Summenwert überein."_l9);
}

// Builds one section per category and passes it to each step, so the common rules and the
// category's own rules share the same path.
void addCategories(Rules& rules, const Direction& direction) {
    for (const Category& category : direction.categories) {
        // The conversion to `std::string` is needed because two character pointers cannot be
        // added.
        const Section rule(rules, std::string(direction.path) + category.container);
        addLabelRule(rule, direction, category);
        addSumRules(rule, category.opening, direction.opening, category.title);
        addSumRules(rule, category.neutral, direction.neutral, category.title);
        addSumRules(rule, category.effective, direction.effective, category.title);
        if (category.addOwnRules != nullptr) {
            category.addOwnRules(rule);
        }
    }
}

// Lists the fields of the effective sums, not their amounts. Opening and neutral columns stay out,
// as they do not enter the profit. For the increases the list starts with 6607017, 6607037,
// 6607057.
Fields effectiveSums(const Direction& direction) {
    Fields sums;
    for (const Category& category : direction.categories) {
        // Added without a look at `rows`, which relies on each category in both tables having an
        // effective column.
        sums += category.effective.sum;
    }
    return sums;
}

// clang-format off
void addTotalOfIncreases(Rules& rules) {
    const Section rule(rules, "/ER/Mehrbetraege/Gesamtsumme");
    // Adds up the declared sums of the categories, not their rows. A sum that does not fit its
    // rows is left to the rule of its own column.
    rule(669500).on(6600810).checks(total(6600810, sum(effectiveSums(INCREASES))))
        .says("Die Gesamtsumme der gewinnwirksamen Erhöhungen bzw. Minderungen der Mehrbeträge weicht von der Summe der Einzelbeträge ab."_l9);
}

void addTotalOfDecreasesAndProfit(Rules& rules) {
    const Section rule(rules, "/ER/Minderbetraege/Summenfelder");
    // The counterpart of rule 669500, with the declared sums of the decreases.
    rule(669550).on(6600820).checks(total(6600820, sum(effectiveSums(DECREASES))))
        .says("Die Gesamtsumme der gewinnwirksamen Erhöhungen bzw. Minderungen der Minderbeträge weicht von der Summe der Einzelbeträge ab."_l9);
    // Decreases are subtracted with their sign: totals of 500 and 200 give 300, while 500 and -200
    // give 700. The first total is declared in the section of the increases.
    rule(669555).on(6600830).checks(total(6600830, amount(6600810) - amount(6600820)))
        .says("Die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge weicht vom Saldo der Einzelbeträge ab."_l9);
    rule(669600).on(6600861).checks(together({6600861, 6600862}))
        .says("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren bzw. § 8b KStG wurden nicht gemeinsam angegeben."_l9);
    // Starts from the declared 6600830, not from a recomputed one. Of the pair in the rule above
    // only 6600862 enters: 300 and -120 give 180.
    rule(669605).on(6600889).checks(total(6600889, amount(6600830) + amount(6600862)))
        .says("Der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung weicht vom Saldo der Einzelbeträge ab."_l9);
}
// clang-format on

}  // namespace

// Adds the rules of both directions, each followed by its total. The last call also ties the two
// totals together, so it belongs to the form as a whole and not to the decreases alone.
void addSupplementaryBalanceRules(Rules& rules) {
    addCategories(rules, INCREASES);
    addTotalOfIncreases(rules);
    addCategories(rules, DECREASES);
    addTotalOfDecreasesAndProfit(rules);
}

}  // namespace dorv_77_2015
