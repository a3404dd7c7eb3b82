// The form SE: a participant's special business income and expenses. Its rules resemble those of the main form, but
// lists, order and messages differ.

#include "talv_2015/rules/forms/asset_register_layout.h"
#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// clang-format off
void addParticipant(Rules& rules) {
    // Of the participant's details only the name, the tax office number and the answer on real
    // estate are required here. Whether the details agree with AVSE and ER is checked by the rules
    // of those forms.
    const Section rule(rules, "/SE/SE_Beteiligter");
    rule(631010).global().on(6300001).checks(required(6300001).where(formPresent(SE)))
        .says("Wird eine Anlage SE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben werden."_l9);
    rule(631015).global().on(6300003).checks(required(6300003).where(formPresent(SE)))
        .says("Wird eine Anlage SE für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer des Beteiligten angegeben werden."_l9);
    rule(631020).global().on(6300005).checks(required(6300005).where(formPresent(SE)))
        .says("Wird eine Anlage SE für einen Beteiligten erklärt, muss angekreuzt werden, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte aus dem Sonderbetriebsvermögen entnommen oder veräußert wurden."_l9);
    // Shares its id and its field with the rule above.
    rule(631020).named("SE_631025").acrossParticipantForms().on(6300005)
        .when(in(6300005, {"2"}) && sum(SPECIAL_REGISTER.realEstateDisposals()) != 0)
        .says("Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen Rechten in der Anlage AVSE getätigt. Dies widerspricht der Eintragung \"NEIN\" in der Anlage SE bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."_l9);
}

void addIncome(Rules& rules) {
    // 6301101 is itself carried over from the release total of the reserves, so released reserves
    // reach the income through this list.
    const Fields incomeItems{6300010, 6300011, 6300012, 6300013, 6300601, 6300701, 6300801, 6300901, 6301001, 6301101};

    const Section rule(rules, "/SE/SE_Gewinnermittlung_Sonderbetriebseinnahmen");
    // The total is required whenever the form is present, even for a participant without special
    // income, who has to enter 0.
    rule(630253).global().on(6301201).checks(required(6301201).where(formPresent(SE)))
        .says("Es liegt kein Eintrag zur Summe der Sonderbetriebseinnahmen vor.");
    // The test for a value other than 0 lets that 0 stand without items. A plain needs() would ask
    // only whether the total is given and so report it.
    rule(630260).on(6301201).when(amount(6301201) != 0 && none(incomeItems))
        .says("Es wurde die Summe der Sonderbetriebseinnahmen angegeben, aber keine Einzelwerte.");
    rule(630271).on(6301201).checks(total(6301201, sum(incomeItems)))
        .says("Die eingetragene Summe der Sonderbetriebseinnahmen entspricht nicht der Summe der Einzelwerte.");
}

void addExpensesAndProfit(Rules& rules) {
    // Without 6302701, which is subtracted, and without the second amounts of lines 52, 53, 55 and 56.
    const Fields expenseItems{6301401, 6301501, 6301601, 6301701, 6301801, 6301901, 6302001, 6302101, 6302201, 6303102,
                              6302301, 6303302, 6302401, 6303201, 6303703, 6303301, 6303901, 6304004, 6304003, 6304801,
                              6304304, 6304402, 6304501, 6304202, 6304303, 6305001, 6305101, 6305201, 6304901, 6304002,
                              6304102, 6305002, 6303101, 6304302, 6305801, 6305903, 6306003, 6306103, 6303702};
    // The list serves as a presence test in 630563, as an upper limit in 630573 and as a summand
    // of the profit in 630648. These additions are not among the income items, so they enter the
    // profit only once.
    const Fields additions7g{6307302, 6307402, 6307502};

    const Section rule(rules, "/SE/SE_Gewinnermittlung_Sonderbetriebsausgaben");
    // A missing income total is left to 630253. With an income of 2000, an allowance of 2400 is
    // reported and one of 2000 passes.
    rule(630546).on(6301401).when(amount(6301401) != 0 && all(6301201) && amount(6301401) > amount(6301201))
        .says("Der eingetragene Wert der Betriebsausgabenpauschale bzw. der Freibetrag nach § 3 Nummer 26, 26a und/oder 26b EStG übersteigt die Summe der Sonderbetriebseinnahmen."_l9);
    // Covers only the case in which at least one addition is given; 630563 handles the case
    // without any. With additions of 4000 and 1000 the limit is 5000, so a reduction of 5000
    // passes and 5001 is reported.
    rule(630573).on(6303102).when(all(6303102) && any(additions7g) && amount(6303102) > sum(additions7g))
        .says("Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g Absatz 2 EStG)."_l9);
    rule(630563).on(6303102).checks(needs(6303102, additions7g))
        .says("Es werden Herabsetzungsbeträge nach § 7g Abs. 2 Satz 2 EStG geltend gemacht, obwohl keine Hinzurechnungsbeträge nach § 7g Abs. 2 Satz 1 EStG erklärt werden."_l9);
    // The four cost fields are tested one by one and not as a sum, since amounts such as 100 and
    // -100 would cancel out and look like no costs at all. A single amount other than 0 is enough
    // to keep the rule silent.
    rule(630564).on(6302701)
        .when(amount(6302701) > 0 &&
              amount(6305801) == 0 && amount(6305903) == 0 && amount(6306003) == 0 && amount(6306103) == 0)
        .says("Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte kann nicht ohne Angabe von tatsächlichen bzw. pauschalierten Kfz-Kosten vorliegen."_l9);
    // Here the correction 6302701 does count as an entry, so a form holding only that amount is
    // not said to lack items. The addition builds a new list; expenseItems itself is const and
    // goes unchanged into the next rule.
    rule(630604).on(6305301).when(amount(6305301) != 0 && none(expenseItems + 6302701))
        .says("Es wurde die Summe der Sonderbetriebsausgaben eingetragen, es wurden aber keine Einzelwerte angegeben.");
    // The correction is entered as a positive amount and taken off: items of 10000 and a
    // correction of 600 give an expected total of 9400.
    rule(630614).on(6305301).checks(total(6305301, sum(expenseItems) - amount(6302701)))
        .says("Der bei der Summe der Sonderbetriebsausgaben eingetragene Wert entspricht nicht der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten."_l9);
    rule(630597).global().on(6305301).checks(required(6305301).where(formPresent(SE)))
        .says("Es liegt kein Eintrag zur Summe der Sonderbetriebsausgaben vor.");
    // Three stages of the profit are required, each by its own rule: 6306801, 6307002 and 6307202.
    // The totals further down check how one stage follows from the one before.
    rule(630640).global().on(6306801).checks(required(6306801).where(formPresent(SE)))
        .says("Es liegt kein Eintrag zum korrigierten Gewinn/Verlust der Sonderberechnung vor.");
    rule(630641).global().on(6307002).checks(required(6307002).where(formPresent(SE)))
        .says("Es liegt kein Eintrag zum Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG vor."_l9);
    rule(630642).global().on(6307202).checks(required(6307202).where(formPresent(SE)))
        .says("Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust der Sonderberechnung vor.");
    // Works with the carried amounts 6305501 and 6305601, not with the section totals. Income of
    // 50000 and an addition of 2000, less expenses of 30000 and a deduction of 5000 in 6304804,
    // give 17000. That deduction is not an expense item, so it is subtracted only here.
    rule(630648).on(6306801)
        .checks(total(6306801, sum(additions7g + Fields{6305501, 6306401, 6306702, 6306703}) - sum({6305601, 6304804})))
        .says("Der korrigierte Gewinn/Verlust der Sonderberechnung entspricht nicht den Sonderbetriebseinnahmen abzüglich der Summe der Sonderbetriebsausgaben korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6b Absatz 7 und 10 EStG, die Hinzu- bzw. Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an Personengesellschaften."_l9);
    // Either both fields are filled or neither; one alone is reported.
    rule(630646).on(6306902).checks(together({6306902, 6306903}))
        .says("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren bzw. § 8b KStG wurden nicht gemeinsam angegeben."_l9);
    // Only the correction enters the sum, not the total amount 6306902. It is added, so a
    // correction that lowers the profit has to be negative: 17000 and -1000 give 16000.
    rule(630644).on(6307002).checks(total(6307002, sum({6306801, 6306903})))
        .says("Der Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten Gewinn/Verlust nach Berücksichtigung des Teileinkünfteverfahrens bzw. § 8b KStG (Korrekturbetrag)."_l9);
    // Continues from the previous stage: 16000 and an addition of 500 give 16500.
    rule(630645).on(6307202).checks(total(6307202, sum({6307002, 6307102})))
        .says("Der steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."_l9);
    // Reports on the explanation, as do 630652 and 630653. The three rules 630654 to 630656 report
    // on the absent amount instead.
    rule(630650).on(6303121).checks(needs(6303121, 6303102))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Herabsetzungsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    // This message and the next two have the same text, so only the rule id and the marked field
    // show which of the three amounts is meant.
    rule(630654).on(6307302).checks(needs(6307350, 6307302))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(630655).on(6307402).checks(needs(6307450, 6307402))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(630656).on(6307502).checks(needs(6307550, 6307502))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_l9);
    rule(630652).on(6304821).checks(needs(6304821, 6304804))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Investitionsabzugsbeträge nach § 7g Absatz 1 EStG eingegeben haben."_l9);
    rule(630653).on(6306721).checks(needs(6306721, 6306702))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart eingegeben haben."_l9);
    // Starts from line 80, not from line 82.
    rule(630660).on(6308503).checks(total(6308503, sum({6306801, 6307102})))
        .says("Der anzusetzende steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem korrigierten Gewinn/Verlust der Sonderberechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."_l9);
}

// Mirrors the reserves of the main form: field numbers are higher by 300000 and rule ids by 30000,
// but the order differs and the main form's rule 600891 on explanations has no counterpart. A
// change to one set should be weighed for the other.
void addReserves(Rules& rules) {
    const Fields formed{6305901, 6306901, 6305401};
    const Fields released{6305902, 6305402};

    // The path contains an umlaut and therefore carries the _l9 suffix, like the messages with
    // such letters. The main form spells the same word with "ae" in its path, so the two cannot be
    // copied from each other.
    const Section rule(rules, "/SE/SE_Ergänzende_Angaben"_l9);
    rule(630872).on(6305402).checks(required(6305402).where(amount(6305401) > 0))
        .says("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht angegeben."_l9);
    // For an item of 5000.00 the release must reach 1000.00 less one cent: 999.99 passes, 999.98
    // is reported. Building the factors from text avoids a detour through binary floating point,
    // in which 0.20 has no exact value.
    rule(630873).on(6305402)
        .when(all({6305401, 6305402}) && amount(6305402) < amount(6305401) * decimal("0.20") - decimal("0.01"))
        .says("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht mindestens 20% vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."_l9);
    // The limit 6300801 is a single income item, not the income total. The rule stays silent when
    // that item is missing.
    rule(630874).on(6305401).when(all({6305401, 6300801}) && amount(6305401) > amount(6300801))
        .says("Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die erklärten Sonderbetriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen."_l9);
    rule(630862).on(6306301).checks(needs(6306301, formed))
        .says("Es wurde die Summe der Rücklagen und stillen Reserven - Bildung/Übertragung angegeben, aber keine Einzelwerte zur Berechnung der Summe."_l9);
    rule(630875).on(6306301).checks(total(6306301, sum(formed)))
        .says("Der als Summe der Rücklagen und stillen Reserven - Bildung/Übertragung berechnete Wert entspricht nicht der Summe der Einzelwerte."_l9);
    rule(630859).on(6306301).checks(needs(formed, 6306301))
        .says("Es wurden Einzelwerte zu Rücklagen und stillen Reserven - Bildung/Übertragung angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt."_l9);
    rule(630889).on(6306302).checks(needs(released, 6306302))
        .says("Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme (Auflösung) wurde jedoch nicht erklärt."_l9);
    rule(630884).on(6306302).checks(needs(6306302, released))
        .says("Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, aber keine Einzelwerte."_l9);
    // This total is the start of a chain: 100 and 50 released give 150 here, which the carry-over
    // rules then expect in 6301101 among the income items.
    rule(630990).on(6306302).checks(total(6306302, sum(released)))
        .says("Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert entspricht nicht der Summe der Einzelwerte."_l9);
    rule(630910).on(6308906).checks(needs(6308920, 6308906))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor drei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
    rule(630911).on(6309001).checks(needs(6309020, 6309001))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor zwei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
    // The id is not the number in the name.
    rule(630890).named("SE_630912").on(6309102).checks(needs(6309121, 6309102))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor einem Jahr gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
}
// clang-format on

}  // namespace

// Each function keeps its field lists to itself, so the expense rules reach the income and the
// reserves only through the field numbers they name.
void addSpecialProfitRules(Rules& rules) {
    addParticipant(rules);
    addIncome(rules);
    addExpensesAndProfit(rules);
    addReserves(rules);
}

}  // namespace dorv_77_2015
