// The main form TALV: reserves, compensating items, withdrawals and contributions.

#include "talv_2015/rules/forms/business_codes.h"
#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// clang-format off
void addReserves(Rules& rules) {
    // Each list feeds three rules: one for a total without items, one for items without a total,
    // and one for the sum itself. A field added to a list therefore changes all three.
    const Fields formed{6005901, 6006901, 6005401};
    const Fields released{6005902, 6005402};

    const Section rule(rules, "/TALV/AnlTALV803/Ergaenzende_Angaben");
    // needs(a, b) reports when a is given and b is not, and for a list one given entry is enough.
    // 600859 swaps the arguments to catch items without a total.
    rule(600862).on(6006301).checks(needs(6006301, formed))
        .says("Es wurde die Summe der Rücklagen und stillen Reserven - Bildung/Übertragung angegeben, aber keine Einzelwerte zur Berechnung der Summe."_l9);
    rule(600872).on(6005402).checks(required(6005402).where(amount(6005401) > 0))
        .says("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht angegeben."_l9);
    // A release left out is the case of 600872, so this rule asks for both amounts first. The cent
    // taken off is a rounding margin: for an item of 1000.00 the limit is 200.00 - 0.01 = 199.99,
    // so 199.99 passes and 199.98 is reported.
    rule(600873).on(6005402)
        .when(all({6005401, 6005402}) && amount(6005402) < amount(6005401) * decimal("0.20") - decimal("0.01"))
        .says("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht mindestens 20% vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."_l9);
    rule(600874).on(6005401).when(all({6005401, 6000801}) && amount(6005401) > amount(6000801))
        .says("Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die erklärten Betriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen."_l9);
    rule(600875).on(6006301).checks(total(6006301, sum(formed)))
        .says("Der als Summe der Rücklagen und stillen Reserven - Bildung/Übertragung berechnete Wert entspricht nicht der Summe der Einzelwerte."_l9);
    rule(600859).on(6006301).checks(needs(formed, 6006301))
        .says("Es wurden Einzelwerte zu Rücklagen und stillen Reserven - Bildung/Übertragung angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt."_l9);
    rule(600889).on(6006302).checks(needs(released, 6006302))
        .says("Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme (Auflösung) wurde jedoch nicht erklärt."_l9);
    rule(600884).on(6006302).checks(needs(6006302, released))
        .says("Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, aber keine Einzelwerte."_l9);
    rule(600891).on(6006320).checks(needs(6006320, {6006301, 6006302}))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen, stille Reserven und Ansparabschreibungen eingegeben haben."_l9);
    // Reported on the amount that is absent, whereas 600891 reports on the explanation that was
    // entered. The two rules after this one also point at the amount.
    rule(600910).on(6008906).checks(needs(6008920, 6008906))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor drei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
    rule(600911).on(6009001).checks(needs(6009020, 6009001))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor zwei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
    // The id is not the number in the name.
    rule(600890).named("Talv_600912").on(6009102).checks(needs(6009121, 6009102))
        .says("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor einem Jahr gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben haben."_l9);
    rule(600990).on(6006302).checks(total(6006302, sum(released)))
        .says("Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert entspricht nicht der Summe der Einzelwerte."_l9);
}

// Both rules apply only to the legal forms in soleTraders(); for other forms these fields are not
// compared here.
void addWithdrawalsAndContributions(Rules& rules) {
    const Section rule(rules, "/TALV/AnlTALV803/Zusaetzliche_Angaben");
    // With 3000 in 6000901 and 500 in 6001001 the withdrawals must reach 3500: 3400 is reported,
    // 3500 passes. The none() test makes an absent total fail by itself, without relying on what
    // amount() yields for an empty field.
    rule(600902).on(6006601)
        .when(in(LEGAL_FORM, soleTraders()) && amount(6004303) > 2050 && any({6000901, 6001001}) &&
              (none(6006601) || sum({6000901, 6001001}) > amount(6006601)))
        .says("Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf nicht kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und Leistungsentnahmen."_l9);
    // The first amount is the contributions, the second the travel costs they must cover:
    // contributions of 250 against costs of 300 are reported, equal amounts pass.
    rule(600903).on(6006701).when(in(LEGAL_FORM, soleTraders()) && amount(6006701) < amount(6006103))
        .says("Die Eintragung zu den Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge übersteigt die Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen."_l9);
}
// clang-format on

}  // namespace

// The form SE has its own addReserves with the same signature. The unnamed namespace keeps the two
// apart at link time.
void addSupplementaryDataRules(Rules& rules) {
    addReserves(rules);
    addWithdrawalsAndContributions(rules);
}

}  // namespace dorv_77_2015
