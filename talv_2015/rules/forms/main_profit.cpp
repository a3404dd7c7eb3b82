// The main form TALV: operating income, operating expenses and the profit computed from them.

#include "talv_2015/rules/forms/business_codes.h"
#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// clang-format off
void addIncome(Rules& rules) {
    // Used both as the sum in rule 600271 and as the presence test in rule 600260. 6000201 is
    // deliberately not in the list: by the message of rule 600210, 6000101 is the total that
    // covers it, and adding both would count the income twice.
    const Fields incomeItems{6000101, 6000301, 6000401, 6000501, 6000601, 6000701, 6000801, 6000901, 6001001, 6001101};

    const Section rule(rules, "/TALV/AnlTALV801/Gewinnermittlung_Betriebseinnahmen");
    rule(600253).global().on(6001201).checks(required(6001201))
        .says("Es liegt kein Eintrag zur Summe der Betriebseinnahmen vor.");
    rule(600210).on(6000101).checks(needs(6000201, 6000101))
        .says("Es wurden Einnahmen im Sinne des § 19 Absatz 3 Nummer 1 und Nummer 2 UStG angegeben, aber nicht die Summe aller Betriebseinnahmen des Kleinunternehmers."_l9);
    // The tax is demanded only if the taxable income differs from 0; an entered 0 does not call
    // for it.
    rule(600240).on(6000601).checks(required(6000601).where(amount(6000401) != 0))
        .says("Es wurden Umsatzsteuerpflichtige Betriebseinnahmen angegeben, aber keine vereinnahmte Umsatzsteuer.");
    // The lower limit is 7 percent less 1 for rounding. For income of 10,000 it is 699: a tax of
    // 699 passes, 698.99 is reported. Both fields must be filled, a missing tax being the business
    // of rule 600240, and negative income is left out of the test.
    rule(600250).on(6000601)
        .when(all({6000401, 6000601}) && amount(6000401) >= 0 &&
              amount(6000601) < amount(6000401) * decimal("0.07") - 1)
        .says("Die vereinnahmte Umsatzsteuer kann nicht kleiner sein als 7 % der umsatzsteuerpflichtigen Betriebseinnahmen.");
    // A total of 0 may stand without single amounts. Any other total needs at least one entry from
    // the list.
    rule(600260).on(6001201).when(amount(6001201) != 0 && none(incomeItems))
        .says("Es wurde die Summe der Betriebseinnahmen angegeben, aber keine Einzelwerte.");
    rule(600271).on(6001201).checks(total(6001201, sum(incomeItems)))
        .says("Die eingetragene Summe der Betriebseinnahmen entspricht nicht der Summe der Einzelwerte.");
    // The report goes to the kind of income, since the amount in 6000301 is out of place only in
    // combination with it.
    rule(600232).on(KIND_OF_INCOME).checks(forbidden(6000301).where(notIn(KIND_OF_INCOME, {FARMING})))
        .says("Es liegen Eintragungen zur Durchschnittssatzbesteuerung (§ 24 UStG) für Land- und Forstwirte vor, obwohl es sich nach der Angabe der Zuordnung der Einkunftsart um keinen land- und forstwirtschaftlichen Betrieb handelt."_l9);
}

void addExpensesAndProfit(Rules& rules) {
    // Without 6002701, which is subtracted, and without the second amounts of lines 52, 53 and 55 to 57.
    const Fields expenseItems{6001401, 6001501, 6001601, 6001701, 6001801, 6001901, 6002001, 6002101, 6002201, 6003102,
                              6002301, 6003302, 6002401, 6003201, 6003703, 6003301, 6003901, 6004004, 6004003, 6004801,
                              6004304, 6004402, 6004501, 6004202, 6004303, 6005001, 6005101, 6005201, 6004901, 6004002,
                              6004102, 6005002, 6003101, 6004302, 6005303, 6005801, 6005903, 6006003, 6006103, 6003702};
    // Actual car costs only. Interest and depreciation are added where a rule needs them, because
    // rules 600576 and 600577 use different depreciation fields.
    const Fields carCosts{6005801, 6005903, 6006003, 6006103};
    // The two amounts enter the profit by different ways: 6000901 is an income item, while 6002701
    // is subtracted from the expenses in rule 600614.
    const Fields privateCarUse{6000901, 6002701};
    // Three separate additions that are always summed together: they limit 6003102 in rule 600573
    // and raise the profit in rule 600648.
    const Fields additions7g{6007302, 6007402, 6007502};
    // The register's totals, without current assets.
    const Fields assetDisposals{6007021, 6007041, 6007061, 6007121, 6007141, 6007228, 6007323, 6007343, 6007363,
                                6007421, 6007441};

    const Section rule(rules, "/TALV/AnlTALV801/Gewinnermittlung_Betriebsausgaben");
    rule(600597).global().on(6005301).checks(required(6005301))
        .says("Es liegt kein Eintrag zur Summe der Betriebsausgaben vor.");
    // One of the three results that must be present. They build on each other: 6006801 leads to
    // 6007002 in rule 600644, and that to 6007202 in rule 600645.
    rule(600640).global().on(6006801).checks(required(6006801))
        .says("Es liegt kein Eintrag zum korrigierten Gewinn/Verlust vor.");
    rule(600641).global().on(6007002).checks(required(6007002))
        .says("Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG vor."_l9);
    rule(600642).global().on(6007202).checks(required(6007202))
        .says("Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust vor.");
    // Private use of 4,000 and 1,000 against car costs of 3,000, interest of 500 and depreciation
    // of 1,200 is reported, since 5,000 exceeds 4,700. Equal sums pass.
    rule(600576).global().on(6007321)
        .when(all(6007321) && any(privateCarUse) && sum(privateCarUse) > sum(carCosts + Fields{6004202, 6007321}))
        .says("Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten (laufende und feste Kosten), AfA auf Kraftfahrzeuge (gemäß Anlage AVTALV) und Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des Anlagevermögens)."_l9);
    // Stands in for rule 600576 when the register has no car depreciation in 6007321, and then
    // takes the depreciation of all movable assets in 6002101. The opposite tests on 6007321
    // ensure that only one of the two rules can report.
    rule(600577).global().on(6000901)
        .when(none(6007321) && any(privateCarUse) && sum(privateCarUse) > sum(carCosts + Fields{6004202, 6002101}))
        .says("Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen)."_l9);
    // Compared only if the register shows at least one disposal, so an amount in 6002401 without
    // any register entry is not reported here.
    rule(600657).global().on(6002401).checks(equals(6002401, sum(assetDisposals)).where(any(assetDisposals)))
        .says("Die Summe der in der Anlage AVTALV erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter in der Anlage TALV."_l9);
    // Waits for the total of the income to be entered; if it is missing, rule 600253 reports that
    // instead.
    rule(600546).on(6001401).when(amount(6001401) != 0 && all(6001201) && amount(6001401) > amount(6001201))
        .says("Der eingetragene Wert der Betriebsausgabenpauschale bzw. der Freibetrag nach § 3 Nummer 26, 26a und/oder 26b EStG übersteigt die Summe der Betriebseinnahmen."_l9);
    rule(600563).on(6003102).checks(needs(6003102, additions7g))
        .says("Es werden Herabsetzungsbeträge nach § 7g Abs. 2 Satz 2 EStG geltend gemacht, obwohl keine Hinzurechnungsbeträge nach § 7g Abs. 2 Satz 1 EStG erklärt werden."_l9);
    // A reduction of 900 against additions of 500 and 300 is reported. If there are no additions
    // at all, the test on any(additions7g) leaves the case to rule 600563.
    rule(600573).on(6003102).when(all(6003102) && any(additions7g) && amount(6003102) > sum(additions7g))
        .says("Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g Absatz 2 EStG)."_l9);
    // 6002701 is added for this test only: it is missing from the list because it is subtracted,
    // yet it counts as a single amount.
    rule(600604).on(6005301).when(amount(6005301) != 0 && none(expenseItems + 6002701))
        .says("Es wurde die Summe der Betriebsausgaben eingetragen, es wurden aber keine Einzelwerte angegeben.");
    // Expense items of 10,000 and 600 in 6002701 give an expected total of 9,400. Moving 6002701
    // into the list would add the amount instead.
    rule(600614).on(6005301).checks(total(6005301, sum(expenseItems) - amount(6002701)))
        .says("Der bei der Summe der Betriebsausgaben eingetragene Wert entspricht nicht der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten."_l9);
    // The correction carries its own sign: 40,000 and -400 give 39,600.
    rule(600644).on(6007002).checks(total(6007002, sum({6006801, 6006903})))
        .says("Der Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten Gewinn/Verlust nach Berücksichtigung des Teileinkünfteverfahrens bzw. § 8b KStG (Korrekturbetrag)."_l9);
    // Continues from there: 39,600 plus an addition of 1,200 gives 40,800.
    rule(600645).on(6007202).checks(total(6007202, sum({6007002, 6007102})))
        .says("Der steuerpflichtige Gewinn/Verlust entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."_l9);
    rule(600646).on(6006902).checks(together({6006902, 6006903}))
        .says("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren bzw. § 8b KStG wurden nicht gemeinsam angegeben."_l9);
    // Additions of 2,000, income of 50,000 and partnership results of 1,000 less expenses of
    // 12,000 and 3,000 in 6004804 give 38,000. The totals come from the copies 6005501 and
    // 6005601, which the carry-over rules compare with 6001201 and 6005301.
    rule(600648).on(6006801)
        .checks(total(6006801, sum(additions7g + Fields{6005501, 6006401, 6006702, 6006703}) - sum({6005601, 6004804})))
        .says("Der korrigierte Gewinn/Verlust entspricht nicht den Betriebseinnahmen abzüglich der Summe der Betriebsausgaben korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6b Absatz 7 und 10 EStG, die Hinzu- bzw. Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an Personengesellschaften."_l9);
    // An explanation is accepted only next to the amount it explains. The same pattern follows for
    // the other explanation fields.
    rule(600650).on(6003121).checks(needs(6003121, 6003102))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Herabsetzungsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(600652).on(6004821).checks(needs(6004821, 6004804))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Investitionsabzugsbeträge nach § 7g Absatz 1 EStG eingegeben haben."_l9);
    rule(600653).on(6006721).checks(needs(6006721, 6006702))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart eingegeben haben."_l9);
    // Asks only whether there is any car-related entry; rule 600577 then compares the amounts.
    rule(600562).on(6002701).checks(needs(privateCarUse, carCosts + Fields{6004202, 6002101}))
        .says("Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung angegeben, aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen)."_l9);
    // Each explanation is tied to its own addition, so an amount in 6007402 does not justify a
    // text in 6007350.
    rule(600654).on(6007302).checks(needs(6007350, 6007302))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(600655).on(6007402).checks(needs(6007450, 6007402))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(600656).on(6007502).checks(needs(6007550, 6007502))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    // Reports equal signs: 1,000 with 400 is reported, 1,000 with -400 is not. If either amount is
    // 0, nothing is reported. The condition on the legal form limits this to sole traders.
    rule(600658).on(6006902)
        .when(in(LEGAL_FORM, soleTraders()) &&
              ((amount(6006902) > 0 && amount(6006903) > 0) || (amount(6006902) < 0 && amount(6006903) < 0)))
        .says("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren wurden nicht mit unterschiedlichen Vorzeichen eingegeben."_l9);
    // Stricter than rule 600562, since depreciation and interest do not count. With 300 in 6002701
    // and only 900 in 6002101, that rule is content and this one reports.
    rule(600564).on(6002701)
        .when(amount(6002701) > 0 &&
              amount(6005801) == 0 && amount(6005903) == 0 && amount(6006003) == 0 && amount(6006103) == 0)
        .says("Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte kann nicht ohne Angabe von tatsächlichen bzw. pauschalierten Kfz-Kosten vorliegen."_l9);
    // Starts from line 80, not from line 82.
    rule(600660).on(6008503).checks(total(6008503, sum({6006801, 6007102})))
        .says("Der anzusetzende steuerpflichtige Gewinn/Verlust der Berechnung entspricht nicht dem korrigierten Gewinn/Verlust der Berechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."_l9);
}
// clang-format on

}  // namespace

// Makes both groups of rules available outside this file. They share no state besides the rules
// object passed to each.
void addProfitRules(Rules& rules) {
    addIncome(rules);
    addExpensesAndProfit(rules);
}

}  // namespace dorv_77_2015
