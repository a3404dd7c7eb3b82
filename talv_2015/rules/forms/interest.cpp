// The form SZE, which works out step by step the interest that is not deductible under § 4 (4a) EStG.

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {

// clang-format off
void addInterestRules(Rules& rules) {
    // Holds each field of this form that the rules below name. Rules 606600, 606610, 606462,
    // 606412 and 606411 use it to ask whether the form has any entry at all, so a line added to
    // the form but not to this list would go unnoticed by them.
    const Fields anyLine{6012403, 6012602, 6012702, 6012802, 6012501, 6012502, 6012201, 6012301, 6012601, 6012901,
                         6013001, 6013502, 6013602, 6013702, 6013802, 6013201, 6013202, 6013301, 6013401, 6012202,
                         6012302, 6013801, 6013901};
    // Serves two purposes: rules 606414 and 606415 test whether there is any entry in the group,
    // and rule 606416 adds the group up. A field added here therefore changes the expected amount
    // in 6012802 as well.
    const Fields profitItems{6012403, 6012502, 6012602, 6012702};
    // For presence tests only. The three fields enter the balance with different signs, so rule
    // 606433 names them one by one instead of summing the group.
    const Fields withdrawalItems{6012501, 6012201, 6012301};
    // For presence tests only, because rule 606453 adds the first two fields and subtracts the
    // last two.
    const Fields shortfallItems{6013502, 6013602, 6013702, 6013802};
    // For presence tests only. Rule 607430 spells out its own formula, since 6013202 is subtracted
    // there.
    const Fields cumulatedItems{6012901, 6013001, 6013202};

    // The order of the rules is not the order of the calculation. That runs from the profit items
    // to 6012802, to the balance 6012601, to the remaining amount 6013201, to the cumulated
    // 6013301, to its 6 percent in 6013401, and ends in 6013901. Each formula reads the declared
    // figures, not recomputed ones, so a wrong step is measured against what was entered for the
    // step before it.
    const Section rule(rules, "/SZE/AnlSZE821/Schuldzinsen");
    // With 1,200 in 6013401 and 2,650 in 6013801 the expected entry is 1,200. Both inputs have
    // already been cut off at 0 by rules 606437 and 606457.
    rule(606475).on(6013901).checks(total(6013901, lesser(amount(6013401), amount(6013801))))
        .says("Bei den nichtabziehbaren Schuldzinsen sind entweder 6 % der kumulierten Überentnahmen oder der Höchstbetrag der nicht abziehbaren Schuldzinsen zu erfassen. Einzutragen ist der niedrigere Betrag."_l9);
    // 10,000 for the current year plus 5,000 from earlier years less 3,000 remaining amount gives
    // 12,000. The result may be negative; only the next step, rule 606437, turns that into 0.
    rule(607430).on(6013301).checks(total(6013301, amount(6012901) + amount(6013001) - amount(6013202)))
        .says("Der angegebene Betrag der kumulierten Über-/ Unterentnahmen stimmt nicht mit dem sich anhand der erklärten Einzelbeträge (Überentnahme des laufenden Wirtschaftsjahres + Überentnahmen der vorangegangenen Wirtschaftsjahre - Verbleibender Betrag aus Unterentnahmen und Verlust) ergebenden Betrag überein."_l9);
    // As the messages of this rule and the next show, the first argument is what was entered and
    // the second is what must then be there too. The report goes to the field that is missing.
    rule(606431).on(6012601).checks(needs(withdrawalItems, 6012601))
        .says("Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen, Gewinn und/oder Einlagen sind angegeben, die Über-/Unterentnahme des laufenden Wirtschaftsjahres wurde jedoch nicht erklärt."_l9);
    // The reverse of rule 606431. One entry from the group is enough; the message speaks of
    // neither withdrawals nor profit nor contributions.
    rule(606432).on(6012601).checks(needs(6012601, withdrawalItems))
        .says("Es wurde die Über-/Unterentnahme des laufenden Wirtschaftsjahres angegeben, es wurden aber weder Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn noch Einlagen erklärt."_l9);
    // Withdrawals of 50,000 less a profit of 30,000 and contributions of 5,000 give 15,000. With
    // withdrawals of only 20,000 the result is -15,000, and the sign decides which of the fields
    // in rules 606485 and 606486 takes the amount.
    rule(606433).on(6012601).checks(total(6012601, amount(6012501) - amount(6012201) - amount(6012301)))
        .says("Der eingetragene Wert zu den Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem Saldo der Einzelwerte (Entnahmen - Gewinn - Einlagen)."_l9);
    rule(606428).on(6013301).checks(needs(cumulatedItems, 6013301))
        .says("Es wurde eine Überentnahme des laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen Wirtschaftsjahre und/oder ein verbleibender Betrag angegeben, die kumulierte Über-/Unterentnahme wurde jedoch nicht erklärt."_l9);
    rule(606429).on(6013301).checks(needs(6013301, cumulatedItems))
        .says("Es wurde eine kumulierte Über-/Unterentnahme angegeben aber keine Einzelbeträge (Überentnahme des laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen Wirtschaftsjahre, Verbleibender Betrag aus Unterentnahmen und Verlust)."_l9);
    // A negative cumulated amount calls for an entry in 6013401 as well; the value rule 606437
    // expects there is then 0.
    rule(606438).on(6013401).checks(needs(6013301, 6013401))
        .says("Es wurde eine kumulierte Über-/Unterentnahme angegeben, die Position \"davon 6 Prozent\" wurde jedoch nicht erklärt."_l9);
    rule(606439).on(6013401).checks(needs(6013401, 6013301))
        .says("Die Position \"davon 6 Prozent\" wurde angegeben, die kumulierte Über-/Unterentnahme wurde jedoch nicht erklärt."_l9);
    // Together with rule 606452 this ties the four single amounts to their balance in both
    // directions, while rule 606453 checks the arithmetic.
    rule(606451).on(6013201).checks(needs(shortfallItems, 6013201))
        .says("Es wurden Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre und/oder ein Verlust des laufenden und der vorangegangenen Wirtschaftsjahre angegeben, der verbleibende Betrag wurde jedoch nicht erklärt."_l9);
    rule(606452).on(6013201).checks(needs(6013201, shortfallItems))
        .says("Es wurde ein verbleibender Betrag angegeben, es wurden jedoch weder Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre noch ein Verlust des laufenden und der vorangegangenen Wirtschaftsjahre erklärt."_l9);
    // 8,000 and 2,000 of under-withdrawals less losses of 3,000 and 1,000 leave 6,000. All four
    // are entered without a minus sign, so the formula supplies it for the losses. The message is
    // plain ASCII and does without the _l9 suffix that the texts with umlauts or § carry.
    rule(606453).on(6013201).checks(total(6013201, sum({6013502, 6013602}) - sum({6013702, 6013802})))
        .says("Der verbleibende Betrag entspricht nicht dem Saldo der Einzelwerte (Unterentnahmen des laufenden Wirtschaftsjahres + Unterentnahmen der vorangegangenen Wirtschaftsjahre - Verlust des laufenden Wirtschaftsjahres - Verlust der vorangegangenen Wirtschaftsjahre).");
    rule(606458).on(6013801).checks(needs({6012202, 6012302}, 6013801))
        .says("Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch nicht angegeben."_l9);
    rule(606459).on(6013801).checks(needs(6013801, {6012202, 6012302}))
        .says("Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, es wurden jedoch keine Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) erklärt."_l9);
    // Either of the two amounts is enough here, although rule 606475 compares both to find the
    // lower one.
    rule(606468).on(6013901).checks(needs(6013901, {6013401, 6013801}))
        .says("Es wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position \"davon 6 Prozent\" noch der Höchstbetrag der nicht abziehbaren Schuldzinsen."_l9);
    rule(606469).on(6013901).checks(needs({6013401, 6013801}, 6013901))
        .says("Es wurde die Position \"davon 6 Prozent\" und/oder der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, die nicht abziehbaren Schuldzinsen jedoch nicht."_l9);
    // Carries the result into the main form, where rule 600645 adds 6007102 to the profit. This
    // rule looks for the missing entry, rule 606476 for a differing one.
    rule(606473).global().on(6013901).checks(needs(6013901, 6007102))
        .says("Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, nicht abziehbare Schuldzinsen) wurde nicht als Hinzurechnungsbetrag nach § 4 Absatz 4a EStG in die Anlage TALV übertragen."_l9);
    rule(606476).global().on(6013901).checks(carriedOver(6013901, 6007102))
        .says("Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, nicht abziehbare Schuldzinsen) entspricht nicht dem in die Anlage TALV übertragenen Hinzurechnungsbetrag nach § 4 Absatz 4a EStG."_l9);
    // The condition limits the comparison to cases where this form has at least one entry. Rules
    // 606610 and 606462 are limited in the same way.
    rule(606600).global().on(6012501).checks(equals(6012501, amount(6006601)).where(any(anyLine)))
        .says("Die Entnahmen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) entsprechen nicht den Entnahmen in der Anlage TALV (Entnahmen im Sinne des § 4 Absatz 4a EStG)."_l9);
    rule(606610).global().on(6012301).checks(equals(6012301, amount(6006701)).where(any(anyLine)))
        .says("Die Einlagen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) entsprechen nicht den Einlagen in der Anlage TALV (Einlagen im Sinne des § 4 Absatz 4a EStG)."_l9);
    // Bound to its own field instead of anyLine: if 6012403 is empty while the form has other
    // entries, rule 606411 reports that.
    rule(606405).global().on(6012403).checks(equals(6012403, amount(6007002)).where(all(6012403)))
        .says("Der in Anlage SZE eingetragene Gewinn/Verlust entspricht nicht dem eingegebenen Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG laut Anlage TALV."_l9);
    // Only a negative correction in the main form, such as -400 in 6006903, makes 6012502
    // necessary; a positive one or 0 does not.
    rule(606412).global().on(6012502).checks(needs(anyLine, 6012502).where(amount(6006903) < 0))
        .says("Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden keine steuerfreien Gewinne hinzugerechnet, obwohl ein Korrekturbetrag aufgrund steuerfreier Teileinkünfte (Anlage TALV, bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt) berücksichtigt wurde."_l9);
    // Works in one direction: an entry here needs one in 6006703, but an entry in 6006703 alone is
    // not reported by this rule.
    rule(606413).global().on(6012602).checks(needs(6012602, 6006703))
        .says("Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden Ergebnisanteile aus Mitunternehmerschaften berücksichtigt, obwohl in der Anlage TALV bei der Ermittlung des Gewinns, keine Ergebnisanteile aus Beteiligungen an Personengesellschaften angesetzt worden sind."_l9);
    rule(606462).global().on(6012202).checks(equals(6012202, amount(6004303)).where(any(anyLine)))
        .says("Die in der Anlage SZE erklärten übrigen Schuldzinsen (Höchstbetragsberechnung) entsprechen nicht den übrigen Schuldzinsen in der Anlage TALV."_l9);
    // Both amounts are tested for being above 0 because 6013602 holds an under-withdrawal without
    // a minus sign. An entered 0 on either side does not count as a contradiction.
    rule(606496).on(6013602).when(amount(6013001) > 0 && amount(6013602) > 0)
        .says("Es liegen sowohl eine Eintragung zu Überentnahmen der vorangegangenen Wirtschaftsjahre (positiver Betrag) als auch eine Eintragung zu Unterentnahmen der vorangegangenen Wirtschaftsjahre (negativer Betrag) vor, obwohl sich diese gegenseitig ausschließen."_l9);
    // The list contains 6012403 itself, which does no harm, since an entry there already meets the
    // demand.
    rule(606411).on(6012403).checks(needs(anyLine, 6012403))
        .says("In der Anlage SZE fehlt eine Eintragung zum Gewinn/Verlust.");
    rule(606414).on(6012802).checks(needs(profitItems, 6012802))
        .says("Es wurden ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften und/oder Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben, der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG wurde jedoch nicht erklärt."_l9);
    rule(606415).on(6012802).checks(needs(6012802, profitItems))
        .says("Es wurde der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG angegeben, es wurde jedoch weder ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften noch ein Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben."_l9);
    // Line 6 is added although its label says "less": the amount carries the sign.
    rule(606416).on(6012802).checks(total(6012802, sum(profitItems)))
        .says("Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht nicht der Summe der Einzelwerte."_l9);
    rule(606499).on(6013602).when(amount(6013602) > 0 && amount(6013802) > 0)
        .says("Bei der Ermittlung des Hinzurechnungsbetrages wurden Eintragungen zum Verlust der vorangegangenen Wirtschaftsjahre, als auch zu den Unterentnahmen der vorangegangenen Wirtschaftsjahre vorgenommen, obwohl sich diese gegenseitig ausschließen."_l9);
    // Together with rule 606422 this splits 6012802 by its sign. A profit of 30,000 belongs here
    // in full; a loss of 8,000 gives 0 here and 8,000 in 6013702. At most one of the two expected
    // values is above 0.
    rule(606421).on(6012201).checks(equals(6012201, positivePart(amount(6012802))))
        .says("Der eingetragene Gewinn für die Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem rechnerisch ermittelten maßgeblichen Gewinn für Zwecke des § 4 Absatz 4a EStG oder es liegt ein Verlust vor. In Verlustfällen darf bei der Ermittlung der Über-/Unterentnahmen als maßgeblicher Gewinn nur der Wert 0 eingetragen werden."_l9);
    // The minus sign comes before the cut at 0, so that a loss arrives as a positive amount. Rule
    // 606453 relies on this when it subtracts 6013702.
    rule(606422).on(6013702).checks(equals(6013702, positivePart(-amount(6012802))))
        .says("Der eingetragene Verlust für die Ermittlung des Hinzurechnungsbetrages entspricht nicht dem rechnerisch ermittelten maßgeblichen Verlust für Zwecke des § 4 Absatz 4a EStG oder es liegt ein Gewinn vor. In Gewinnfällen darf bei der Ermittlung des Hinzurechnungsbetrags als Verlust nur der Wert 0 eingetragen werden."_l9);
    // Splits the balance 6012601 as rule 606421 splits the profit: 15,000 is expected here as it
    // stands, while -15,000 gives 0 here and 15,000 in 6013502 under rule 606486.
    rule(606485).on(6012901).checks(equals(6012901, positivePart(amount(6012601))))
        .says("Die eingetragene Überentnahme des laufenden Wirtschaftsjahres für die Ermittlung des Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Überentnahme des laufenden Wirtschaftsjahres. Wurde eine Unterentnahme (negativer Wert) errechnet, darf als Überentnahme nur der Wert 0 eingetragen werden."_l9);
    rule(606486).on(6013502).checks(equals(6013502, positivePart(-amount(6012601))))
        .says("Die eingetragene Unterentnahme des laufenden Wirtschaftsjahres für die Ermittlung des Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Unterentnahme des laufenden Wirtschaftsjahres. Wurde eine Überentnahme (positiver Wert) errechnet, darf als Unterentnahme nur der Wert 0 eingetragen werden."_l9);
    // A remaining amount of 6,000 is taken over, one of -2,000 becomes 0. Without this cut the
    // subtraction in rule 607430 would turn a remaining loss into a higher cumulated amount.
    rule(607427).on(6013202).checks(equals(6013202, positivePart(amount(6013201))))
        .says("Der verbleibende Betrag ist nur dann in die Berechnung der kumulierten Über-/Unterentnahmen zu übernehmen, wenn er positiv ist. Ein negativer Betrag ist zur Verrechnung mit Unterentnahmen für die Folgejahre festzuhalten."_l9);
    // 1,000.55 times 0.06 is 60.033, which is rounded down to 60.03. A negative base ends at 0, so
    // the rounding direction below zero does not matter. The rate is given as text because a
    // binary floating-point literal cannot hold 0.06 exactly.
    rule(606437).on(6013401)
        .checks(equals(6013401, positivePart(roundedDownToCents(amount(6013301) * decimal("0.06")))))
        .says("Der in der Position 'davon 6 Prozent' eingetragene Wert entspricht nicht 6 % der kumulierten Überentnahme. Ergibt sich eine kumulierte Unterentnahme (negativer Betrag) darf in der Position 'davon 6 Prozent' nur der Wert 0 eingetragen werden."_l9);
    // Interest of 5,000 less a correction of 300 and the fixed 2,050 gives 2,650; interest of
    // 2,000 gives 0. Rule 600068 of the main form uses the same 2,050 as its threshold, so the two
    // figures have to change together.
    rule(606457).on(6013801).checks(equals(6013801, positivePart(amount(6012202) - amount(6012302) - 2050)))
        .says("Der bei der Höchstbetragsberechnung eingetragene Höchstbetrag stimmt nicht mit dem sich anhand der erklärten Einzelbeträge ergebenden Betrag überein. Ergibt die Berechnung einen negativen Betrag, darf beim Höchstbetrag nur der Wert 0 eingetragen werden."_l9);
}
// clang-format on

}  // namespace dorv_77_2015
