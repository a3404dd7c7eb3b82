// The main form TALV: amounts that are carried over, within the form and from the asset register.

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// clang-format off
void addWithinTheForm(Rules& rules) {
    // Most amounts here have three rules: one for a differing value and two for a value that
    // stands on only one side. The copies matter because the profit calculation works with them:
    // 6001101 is one of the income items, 6005201 one of the expense items, and 6005501 and
    // 6005601 enter the corrected profit.
    const Section rule(rules, "/TALV/AnlTALV801/PruefungUebertraege");
    // The source comes first and the copy second. With 500 in 6006302 and 50 in 6001101 the copy
    // is reported. Swapping the two fields would contradict the message.
    rule(604010).on(6001101).checks(carriedOver(6006302, 6001101))
        .says("Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde fehlerhaft übertragen."_l9);
    // Same pattern for the allocation to reserves: 6006301 is the source, 6005201 the copy among
    // the expenses.
    rule(604020).on(6005201).checks(carriedOver(6006301, 6005201))
        .says("Der Wert für die Bildung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft übertragen"_l9);
    // Rule 600648 computes the profit from the copy 6005501, not from 6001201, so this comparison
    // is what links the profit to the total of the income.
    rule(604030).on(6005501).checks(carriedOver(6001201, 6005501))
        .says("Der Wert der Summe der Betriebseinnahmen wurde fehlerhaft übertragen."_l9);
    // Reports on the source, unlike its sisters.
    rule(604040).on(6005301).checks(carriedOver(6005301, 6005601))
        .says("Der Wert der Summe der Betriebsausgaben wurde fehlerhaft übertragen."_l9);
    // Copy without source. The report goes to the copy although the source is the missing entry,
    // so both directions appear at the same field.
    rule(604008).on(6001101).checks(needs(6001101, 6006302))
        .says("Der Wert für die Auflösung von Rücklagen, Ansparabschreibungen für Existenzgründer und/oder Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen) wurde jedoch nicht angegeben."_l9);
    // Source without copy. If the amount were not taken over, it would be absent from the income
    // items that rule 600271 adds up.
    rule(604009).on(6001101).checks(needs(6006302, 6001101))
        .says("Die Gesamtsumme Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde nicht in das Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen übertragen."_l9);
    rule(604018).on(6005201).checks(needs(6005201, 6006301))
        .says("Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Betriebsausgaben eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen) wurde jedoch nicht angegeben."_l9);
    // Without the copy in 6005201 the allocation would be absent from the expense items that rule
    // 600614 adds up.
    rule(604019).on(6005201).checks(needs(6006301, 6005201))
        .says("Die Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde nicht in das Berechnungsschema zur Ermittlung der Summe Betriebsausgaben übertragen."_l9);
    rule(604028).on(6005501).checks(needs(6005501, 6001201))
        .says("Die Summe der Betriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu übertragende Wert selbst (Summe Betriebseinnahmen) wurde jedoch nicht angegeben."_l9);
    // Both presence rules for the expenses report at the copy 6005601, while the comparison in
    // rule 604040 reports at 6005301.
    rule(604038).on(6005601).checks(needs(6005601, 6005301))
        .says("Die Summe der Betriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu übertragende Wert selbst (Summe Betriebsausgaben) wurde jedoch nicht angegeben."_l9);
    rule(604029).on(6005501).checks(needs(6001201, 6005501))
        .says("Die Summe der Betriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen."_l9);
    rule(604039).on(6005601).checks(needs(6005301, 6005601))
        .says("Die Summe der Betriebsausgaben wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen."_l9);
}

void addFromTheAssetRegister(Rules& rules) {
    // The presence rules in this function run in one direction, from the register to the main
    // form. An amount that stands only in the main form is not reported by them. The target fields
    // all belong to the expense items, so an error here also distorts the total in 6005301.
    const Section rule(rules, "/TALV/AnlTALV801/PruefungUebertraege_von_AVTALV");
    // No rule asks for line 29 when only the register has the amount.
    rule(606839).global().on(6002001).checks(carriedOver(6007227, 6002001))
        .says("Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft übertragen (Wert in Anlage TALV weicht vom Wert in Anlage AVTALV ab)."_l9);
    // Looks for the amount missing from the main form; rule 606846 looks for one that differs.
    rule(606840).global().on(6001901).checks(needs(6007071, 6001901))
        .says("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis wurde nicht in die Anlage TALV (AfA auf unbewegliche Wirtschaftsgüter) übertragen."_l9);
    rule(606846).global().on(6001901).checks(carriedOver(6007071, 6001901))
        .says("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft übertragen (Wert in Anlage TALV weicht vom Wert in Anlage AVTALV ab)."_l9);
    // Its partner for the missing entry is rule 607851 at the end of this function, not the next
    // rule.
    rule(607846).global().on(6003302).checks(carriedOver(6017399, 6003302))
        .says("Der Betrag aus der Auflösung des Sammelpostens (Anlage TALV) entspricht nicht dem Wert laut Anlageverzeichnis."_l9);
    rule(607847).global().on(6002201).checks(needs(6007371, 6002201))
        .says("Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage TALV (Sonderabschreibungen nach § 7g EStG) übertragen."_l9);
    rule(607848).global().on(6002201).checks(carriedOver(6007371, 6002201))
        .says("Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 wurde fehlerhaft übertragen (Wert in Anlage TALV weicht vom Wert in Anlage AVTALV ab)."_l9);
    // The copy 6002101 is used again by rule 600577, which counts it towards the car costs, and by
    // rule 600082, which tests its sign.
    rule(607849).global().on(6002101).checks(needs(6007372, 6002101))
        .says("Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage TALV (AfA auf bewegliche Wirtschaftsgüter) übertragen."_l9);
    rule(607850).global().on(6002101).checks(carriedOver(6007372, 6002101))
        .says("Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in Anlage TALV weicht vom Wert in Anlage AVTALV ab)."_l9);
    // Completes rule 607846: that one compares the two amounts, this one reports a register total
    // that was not taken over.
    rule(607851).global().on(6003302).checks(needs(6017399, 6003302))
        .says("Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe) wurde nicht in die Anlage TALV (Auflösung Sammelposten nach § 6 Absatz 2a EStG) übertragen."_l9);
}
// clang-format on

}  // namespace

// Rules become active only through this function, as the two helpers are not visible outside this
// file.
void addCarryOverRules(Rules& rules) {
    addWithinTheForm(rules);
    addFromTheAssetRegister(rules);
}

}  // namespace dorv_77_2015
