// The form SE: amounts that are carried over, within the form and from the participant's asset register.

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// clang-format off
void addWithinTheForm(Rules& rules) {
    // Four amounts are carried over, and each has three rules: carriedOver for values that differ,
    // needs(target, source) for a target without its source, and needs(source, target) for a
    // source that was not carried over. A further transfer needs all three to be covered equally.
    const Section rule(rules, "/SE/SE_PruefungUebertraege");
    // The source comes first, the target second. A released total of 150 in 6306302 has to appear
    // as 150 in 6301101, where it then counts as one of the items of the income total 6301201.
    rule(634010).on(6301101).checks(carriedOver(6306302, 6301101))
        .says("Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde fehlerhaft übertragen."_l9);
    // The target is one of the expense items, so a wrong value here would also enter the total
    // 6305301.
    rule(634020).on(6305201).checks(carriedOver(6306301, 6305201))
        .says("Der Wert für die Bildung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft übertragen"_l9);
    // The total of the income section moves on to the profit calculation, which works with the
    // copy 6305501 and not with 6301201 itself. This comparison is what ties the profit to the
    // itemised income.
    rule(634030).on(6305501).checks(carriedOver(6301201, 6305501))
        .says("Der Wert der Summe der Sonderbetriebseinnahmen wurde fehlerhaft übertragen."_l9);
    // Reports on the source, unlike its sisters.
    rule(634040).on(6305301).checks(carriedOver(6305301, 6305601))
        .says("Der Wert der Summe der Sonderbetriebsausgaben wurde fehlerhaft übertragen."_l9);
    // Reports on 6301101, the field that was filled in. The next rule reports on the same field
    // for the opposite reason, because there it is the one left empty.
    rule(634008).on(6301101).checks(needs(6301101, 6306302))
        .says("Der Wert für die Auflösung von Rücklagen, Ansparabschreibungen für Existenzgründer und/oder Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Sonderbetriebseinnahmen eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen) wurde jedoch nicht angegeben."_l9);
    rule(634009).on(6301101).checks(needs(6306302, 6301101))
        .says("Die Gesamtsumme Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde nicht in das Berechnungsschema zur Ermittlung der Summe Sonderbetriebseinnahmen übertragen."_l9);
    rule(634018).on(6305201).checks(needs(6305201, 6306301))
        .says("Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Sonderbetriebsausgaben eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen) wurde jedoch nicht angegeben."_l9);
    rule(634019).on(6305201).checks(needs(6306301, 6305201))
        .says("Die Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde nicht in das Berechnungsschema zur Ermittlung der Summe Sonderbetriebsausgaben übertragen."_l9);
    rule(634028).on(6305501).checks(needs(6305501, 6301201))
        .says("Die Summe der Sonderbetriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu übertragende Wert selbst (Summe Sonderbetriebseinnahmen) wurde jedoch nicht angegeben."_l9);
    // Unlike 634040, both needs rules for the expense total report on the target 6305601.
    rule(634038).on(6305601).checks(needs(6305601, 6305301))
        .says("Die Summe der Sonderbetriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu übertragende Wert selbst (Summe Sonderbetriebsausgaben) wurde jedoch nicht angegeben."_l9);
    rule(634029).on(6305501).checks(needs(6301201, 6305501))
        .says("Die Summe der Sonderbetriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen."_l9);
    rule(634039).on(6305601).checks(needs(6305301, 6305601))
        .says("Die Summe der Sonderbetriebsausgaben wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen."_l9);
}

// The sources lie on the form AVSE and the targets on the form SE, so every rule here works across
// the participant's forms and reports on the SE field. The reverse case, an amount in SE without
// one in the register, has no rule of its own here, unlike the transfers within the form.
void addFromTheAssetRegister(Rules& rules) {
    const Section rule(rules, "/SE/SE_PruefungUebertraege_von_AVSE");
    // All five targets in this function are also expense items of the form SE, so a wrong transfer
    // changes the expense total too.
    rule(636846).acrossParticipantForms().on(6301901).checks(carriedOver(6507071, 6301901))
        .says("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft übertragen (Wert in Anlage SE weicht vom Wert in Anlage AVSE ab)."_l9);
    // No rule asks for line 24 when only the register has the amount.
    rule(636839).acrossParticipantForms().on(6302001).checks(carriedOver(6507227, 6302001))
        .says("Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft übertragen (Wert in Anlage SE weicht vom Wert in Anlage AVSE ab)."_l9);
    rule(636840).acrossParticipantForms().on(6301901).checks(needs(6507071, 6301901))
        .says("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis wurde nicht in die Anlage SE (AfA auf unbewegliche Wirtschaftsgüter) übertragen."_l9);
    // The source number begins with 651, those of the other four transfers with 650. It must be
    // the same here and in 637851, which covers the amount that was not carried over.
    rule(637846).acrossParticipantForms().on(6303302).checks(carriedOver(6517399, 6303302))
        .says("Der Betrag aus der Auflösung des Sammelpostens (Anlage SE) entspricht nicht dem Wert laut Anlageverzeichnis."_l9);
    // The next two transfers cross: 6507371 goes to 6302201, but 6507372 goes to the lower number
    // 6302101. With 400 of special depreciation and 1000 of ordinary depreciation in the register,
    // 6302201 must show 400 and 6302101 must show 1000.
    rule(637847).acrossParticipantForms().on(6302201).checks(needs(6507371, 6302201))
        .says("Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage SE (Sonderabschreibungen nach § 7g EStG) übertragen."_l9);
    rule(637848).acrossParticipantForms().on(6302201).checks(carriedOver(6507371, 6302201))
        .says("Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 wurde fehlerhaft übertragen (Wert in Anlage SE weicht vom Wert in Anlage AVSE ab)."_l9);
    rule(637849).acrossParticipantForms().on(6302101).checks(needs(6507372, 6302101))
        .says("Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage SE (AfA auf bewegliche Wirtschaftsgüter) übertragen."_l9);
    rule(637850).acrossParticipantForms().on(6302101).checks(carriedOver(6507372, 6302101))
        .says("Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in Anlage SE weicht vom Wert in Anlage AVSE ab)."_l9);
    rule(637851).acrossParticipantForms().on(6303302).checks(needs(6517399, 6303302))
        .says("Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe) wurde nicht in die Anlage SE (Auflösung Sammelposten nach § 6 Absatz 2a EStG) übertragen."_l9);
}
// clang-format on

}  // namespace

// The two groups share nothing but the rules object; they are separate because each belongs to a
// section path of its own.
void addSpecialCarryOverRules(Rules& rules) {
    addWithinTheForm(rules);
    addFromTheAssetRegister(rules);
}

}  // namespace dorv_77_2015
