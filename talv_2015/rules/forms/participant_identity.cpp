// Whose forms AVSE and ER are: the participant is named on each, and named as on the form SE.

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {

// clang-format off
void addSpecialAssetOwnerRules(Rules& rules) {
    // Name and tax office number have a required rule as well as a comparison; tax number and
    // identification number are only compared.
    const Section rule(rules, "/AVSE/AVSE_Beteiligter");
    // The formPresent condition keeps the rule silent for a declaration without this form, where
    // the empty field is correct.
    rule(651010).global().on(6500001).checks(required(6500001).where(formPresent(AVSE)))
        .says("Wird eine Anlage AVSE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben werden."_l9);
    // The form SE is the reference and the report goes to the field of AVSE. The two fields lie on
    // different forms, hence acrossParticipantForms(). If SE names "Muster GmbH" and AVSE "Muster
    // AG", 6500001 is marked.
    rule(651011).acrossParticipantForms().on(6500001).checks(identical(6300001, 6500001))
        .says("In den Anlagen SE und AVSE ist der Name des Beteiligten nicht identisch.");
    rule(651015).global().on(6500003).checks(required(6500003).where(formPresent(AVSE)))
        .says("Wird eine Anlage AVSE für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer des Beteiligten angegeben werden."_l9);
    rule(651016).acrossParticipantForms().on(6500002).checks(identical(6300002, 6500002))
        .says("In den Anlagen SE und AVSE ist die Steuernummer des Beteiligten nicht identisch.");
    rule(651017).acrossParticipantForms().on(6500003).checks(identical(6300003, 6500003))
        .says("In den Anlagen SE und AVSE ist die Finanzamtsnummer des Beteiligten nicht identisch.");
    rule(651018).acrossParticipantForms().on(6500004).checks(identical(6300004, 6500004))
        .says("In den Anlagen SE und AVSE ist die Identifikationsnummer des Beteiligten nicht identisch.");
}

// Repeats the rules for AVSE with rule ids higher by 10000 and the form's own fields higher by
// 100000, so a change to one set usually concerns the other. The SE fields stay the same in both.
void addSupplementaryBalanceOwnerRules(Rules& rules) {
    const Section rule(rules, "/ER/ER_Beteiligter");
    rule(661010).global().on(6600001).checks(required(6600001).where(formPresent(ER)))
        .says("Wird eine Anlage ER für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben werden."_l9);
    // ER is compared with SE and not with AVSE. When all three forms are filed, AVSE and ER agree
    // with each other only because both must match SE.
    rule(661011).acrossParticipantForms().on(6600001).checks(identical(6300001, 6600001))
        .says("In den Anlagen SE und ER ist der Name des Beteiligten nicht identisch.");
    rule(661015).global().on(6600003).checks(required(6600003).where(formPresent(ER)))
        .says("Wird eine Anlage ER für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer des Beteiligten angegeben werden."_l9);
    rule(661016).acrossParticipantForms().on(6600002).checks(identical(6300002, 6600002))
        .says("In den Anlagen SE und ER ist die Steuernummer des Beteiligten nicht identisch.");
    rule(661017).acrossParticipantForms().on(6600003).checks(identical(6300003, 6600003))
        .says("In den Anlagen SE und ER ist die Finanzamtsnummer des Beteiligten nicht identisch.");
    rule(661018).acrossParticipantForms().on(6600004).checks(identical(6300004, 6600004))
        .says("In den Anlagen SE und ER ist die Identifikationsnummer des Beteiligten nicht identisch.");
}
// clang-format on

}  // namespace dorv_77_2015
