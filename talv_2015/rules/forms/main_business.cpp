// The main form TALV: who the business is, and what its legal form and kind of income allow.

#include "talv_2015/rules/forms/asset_register_layout.h"
#include "talv_2015/rules/forms/business_codes.h"
#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// Only month() and day() are applied to this field, because it has no year of its own.
constexpr int YEAR_BEGIN = 6000302;
// This date does carry a year, and the rules on the business year take theirs from it.
constexpr int YEAR_END = 6000303;

/// The begin of the business year is given without a year: it lies in the assessment year.
Condition endsBeforeItBegins() {
    // The day counts only when the months are equal. With a begin on 1 July, an end on 30 June is
    // earlier by its month, while one on 15 July is not earlier, as 15 is not below 1. The same
    // day is not earlier either.
    const Condition earlierInTheYear = month(YEAR_END) < month(YEAR_BEGIN) ||
                                       (month(YEAR_END) == month(YEAR_BEGIN) && day(YEAR_END) < day(YEAR_BEGIN));
    // With 2015 as the assessment year, an end in 2014 is too early in any case, and one on 30
    // June 2015 is too early for a begin on 1 July. An end on 30 June 2016 passes, because the
    // comparison of month and day applies only within the assessment year.
    return year(YEAR_END) < assessmentYear() || (year(YEAR_END) == assessmentYear() && earlierInTheYear);
}

// clang-format off
void addSignature(Rules& rules) {
    const Section rule(rules, "/TALV/Signatur");
    // Needs both parts: the form itself must be present, and the request for collecting the
    // assessment notice comes from the host, not from a field of the form.
    rule(600044).global().on(6000017).when(formPresent(TALV) && hostCondition("Bescheid_gewuenscht"))
        .says("Bei der TALV können Sie keine Bescheidabholung anfordern, da diese im MIRDAK-Verfahren nur aus technischen und organisatorischen Gründen von der Leitsteuererklärung getrennt übertragen wird. Eine Bescheidabholung können Sie daher nur bei der Übertragung der zugehörigen Leitsteuererklärung (in der Regel die Einkommensteuererklärung) anfordern."_l9);
}

void addNameAndAddress(Rules& rules) {
    const Section rule(rules, "/TALV/AnlTALV801/AllgemeineAngaben");
    // Exactly 500 participants are still accepted; the report starts at 501.
    rule(600003).global().on(6000016).when(participants() > 500)
        .says("Es sind Werte zu mehr als 500 Beteiligten angegeben. Aktuell sind nur Angaben zu maximal 500 Beteiligten zulässig."_l9);
    // Any one of the four fields will do; rule 600013 asks for the rest of an address.
    rule(600011).global().on(6000023)
        .when(hostCondition("SteuerfallIstNeuaufnahme") && none({6000023, 6000024, 6000025, 6000026}))
        .says("Damit das Finanzamt die Anlage TALV bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig zuordnen kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der Steuernummer der Leitsteuererklärung erfolgen."_l9);
    rule(600035).global().on(6000016).checks(required(6000016))
        .says("Auf der Anlage TALV muss eine Angabe im Feld 'Name/Gesellschaft/Gemeinschaft/Körperschaft' getätigt werden."_l9);
    // 6000026 is left out on purpose of the group: it can satisfy rule 600011 by itself and is no
    // part of the address. If only the postcode is filled in, rule 600011 is content and this one
    // reports the gap.
    rule(600013).on(6000023).checks(together({6000023, 6000024, 6000025}))
        .says("Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, Postleitzahl und Ort sind gemeinsam anzugeben."_l9);
    // A test of the text, not of a number, so that a leading zero counts as a digit, as in 01067.
    rule(600014).on(6000024).when(mismatch(6000024, "[0-9]{5}"))
        .says("Die PLZ bei den Adressangaben zum Betrieb ist fünfstellig anzugeben."_l9);
}

void addBusinessDetails(Rules& rules) {
    // The legal form conditions are built once and shared, so that the prohibitions from rule
    // 600067 onwards all rest on the same code lists.
    const Condition partnership = in(LEGAL_FORM, partnerships());
    const Condition corporation = in(LEGAL_FORM, corporations());
    // Shared by rules 600081 to 600084, which restrict what only a farming business may enter.
    const Condition notFarming = notIn(KIND_OF_INCOME, {FARMING});
    // Joins the entries of two parts of the asset register into one list, so that rule 600077
    // covers both the land and the building share.
    const Fields homeOfficeEntries = MAIN_REGISTER.homeOfficeLand.entries() + MAIN_REGISTER.homeOffice.entries();

    const Section rule(rules, "/TALV/AnlTALV801/Sachbereich15");
    rule(600010).global().on(6000017).checks(required(6000017))
        .says("Die Art des Betriebes wurde auf der Anlage TALV nicht eingetragen.");
    rule(600022).on(YEAR_BEGIN).checks(together({YEAR_BEGIN, YEAR_END}))
        .says("Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden."_l9);
    // For 2015 the years 2015 and 2016 are accepted, 2014 and 2017 are not. The later year is let
    // through for every kind of income here; rule 600081 narrows that to farming.
    rule(600023).on(YEAR_END)
        .when(all(YEAR_END) && (year(YEAR_END) < assessmentYear() || year(YEAR_END) > assessmentYear() + 1))
        .says("Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel.");
    // Both dates must be there before they are compared. If one is missing, rule 600022 reports
    // it.
    rule(600025).on(YEAR_END).when(all({YEAR_BEGIN, YEAR_END}) && endsBeforeItBegins())
        .says("Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres.");
    // The outcome depends on the day of the check: the same data can be reported today and pass
    // once the business year has ended.
    rule(600026).on(YEAR_END).when(afterToday(YEAR_END))
        .says("Das erklärte Ende des abweichenden Wirtschaftsjahres liegt in der Zukunft. Die Abgabe einer Anlage TALV für ein abweichendes Wirtschaftsjahr kann jedoch erst nach dem Ablauf des erklärten abweichenden Wirtschaftsjahres erfolgen."_l9);
    // Reported at 6006702, the amount that is missing, not at 6000502, the entry that makes it
    // necessary.
    rule(600043).on(6006702).checks(needs(6000502, 6006702))
        .says("Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben. Zu diesem Zeitpunkt ist zwingend von der Talvbilanz zum Betriebsvermögensvergleich überzugehen. Es liegen aber keine Hinzu- und Abrechnungen bei Wechsel der Gewinnermittlungsart vor."_l9);
    rule(600050).global().on(6000019).checks(required(6000019))
        .says("Auf der Anlage TALV muss eine Aussage getroffen werden, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."_l9);
    // Rows and totals are added alike, which does no harm: only "not 0" matters.
    rule(600051).global().on(6000019).when(in(6000019, {"2"}) && sum(MAIN_REGISTER.realEstateDisposals()) != 0)
        .says("Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen Rechten in der Anlage AVTALV getätigt. Dies widerspricht der Eintragung \"NEIN\" bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."_l9);
    // Catches the same text entered both as the name and as the kind of business.
    rule(600052).on(6000017).when(sameText(6000016, 6000017))
        .says("Der Name des Steuerpflichtigen kann nicht mit der Art des Betriebs übereinstimmen."_l9);
    rule(600065).global().on(LEGAL_FORM).checks(required(LEGAL_FORM))
        .says("Die Rechtsform des Betriebs wurde nicht eingetragen.");
    // Counterpart of rule 600068: whoever is not a sole trader must not hand in SZE, while a sole
    // trader with higher interest must.
    rule(600066).global().on(LEGAL_FORM).when(notIn(LEGAL_FORM, soleTraders()) && formPresent(SZE))
        .says("Die Schuldzinsenberechnung mit der Anlage SZE ist bei der eingegebenen Rechtsform nicht möglich. Bei Körperschaften ist sie unzulässig, da § 4 Abs. 4a EStG auf Körperschaften nicht anwendbar ist (vgl. R 32 Abs. 1 KStR). Bei Personengesellschaften ist ab dem VZ 2009 die Berechnung der nicht abziehbaren Schuldzinsen gesellschafterbezogen vorzunehmen (vgl. BMF-Schreiben vom 07.05.2008, BStBl I S. 588)."_l9);
    // The ban holds for corporations only. The report goes to the legal form, because the entry is
    // wrong only in combination with it; the following bans do the same.
    rule(600067).on(LEGAL_FORM).checks(forbidden(6003703).where(corporation))
        .says("Die Angabe zu Miete/Aufwendungen für doppelte Haushaltsführung ist bei der eingegebenen Rechtsform unzulässig."_l9);
    // Interest of 2,050.00 passes without SZE, 2,050.01 does not. The limit is the amount that
    // rule 606457 deducts when it works out the maximum.
    rule(600068).global().on(LEGAL_FORM)
        .when(in(LEGAL_FORM, soleTraders()) && amount(6004303) > 2050 && formAbsent(SZE))
        .says("Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro. Angaben zur Ermittlung der nicht abziehbaren Schuldzinsen (Anlage SZE) liegen jedoch nicht vor."_l9);
    rule(600069).on(LEGAL_FORM).checks(forbidden(6005002).where(corporation))
        .says("Die Angabe zu Verpflegungsmehraufwendungen ist bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600070).on(LEGAL_FORM).checks(forbidden(6003101).where(corporation))
        .says("Die Angabe zu abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600071).on(LEGAL_FORM).checks(forbidden(6005102).where(corporation))
        .says("Die Angabe zu nicht abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600072).on(LEGAL_FORM).checks(forbidden(6002701).where(corporation))
        .says("Die Angabe zu Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte ist bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600073).on(LEGAL_FORM).checks(forbidden(6003702).where(corporation))
        .says("Die Angabe zu mindestens abziehbaren Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte (Entfernungspauschale) ist bei der eingegebenen Rechtsform unzulässig."_l9);
    // Goes with rule 600066: the amount in 6007102 is the one carried over from SZE, a form that
    // corporations cannot use.
    rule(600074).on(LEGAL_FORM).checks(forbidden(6007102).where(corporation))
        .says("Die Angabe zum Hinzurechnungsbetrag nach § 4 Abs. 4a EStG ist bei der eingegebenen Rechtsform unzulässig."_l9);
    // Wider than the bans before it, since partnerships are included too. Rule 600076 treats
    // contributions in the same way.
    rule(600075).on(LEGAL_FORM).checks(forbidden(6006601).where(partnership || corporation))
        .says("Die Angabe zu Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen ist bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600076).on(LEGAL_FORM).checks(forbidden(6006701).where(partnership || corporation))
        .says("Die Angabe zu Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen ist bei der eingegebenen Rechtsform unzulässig."_l9);
    // Takes a whole list of register entries where the bans above name a single field.
    rule(600077).global().on(LEGAL_FORM).checks(forbidden(homeOfficeEntries).where(corporation))
        .says("Die Angaben zum häuslichen Arbeitszimmer im Anlageverzeichnis sind bei der eingegebenen Rechtsform unzulässig."_l9);
    rule(600078).global().on(KIND_OF_INCOME).checks(required(KIND_OF_INCOME))
        .says("Es wurde keine Eintragung zur Zuordnung der Anlage TALV zur Einkunftsart vorgenommen.");
    rule(600079).global().on(6000604).checks(required(6000604))
        .says("Es wurde keine Eintragung zur Zuordnung der Anlage TALV zum Betriebsinhaber vorgenommen.");
    // Only the case where both dates are missing is reported here. A single date is left to rule
    // 600022, so the two rules do not report the same gap.
    rule(600080).on(KIND_OF_INCOME).when(in(KIND_OF_INCOME, {FARMING}) && none({YEAR_BEGIN, YEAR_END}))
        .says("Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1 bei der Zuordnung zur Einkunftsart), aber es wurden keine Eintragungen zum Beginn und Ende des Wirtschaftsjahres vorgenommen.");
    // With 2015 as the assessment year, an end in 2016 is reported for any kind of income other
    // than farming. An end within the assessment year does not trigger this rule.
    rule(600081).on(KIND_OF_INCOME).when(notFarming && year(YEAR_END) == assessmentYear() + 1)
        .says("Nach der Eintragung beim Ende des Wirtschaftsjahres liegt ein vom Kalenderjahr abweichendes Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Absatz 3 EStG können jedoch nur Land- und Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Absatz 1 Nr. 1 EStG, § 8c EStDV)."_l9);
    // The same limit is checked at three places with the same text: the main form here, the single
    // rows of the register in rule 600083 and the register's total in rule 600084. A change to one
    // belongs in all three.
    rule(600082).on(KIND_OF_INCOME).when(notFarming && amount(6002101) < 0)
        .says("Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben wurde."_l9);
    // row() ties the presence test and the amount to the same row of the register, so that a
    // negative amount is found even if the other rows outweigh it in the total.
    rule(600083).global().on(6007360).when(any(row(6007360)) && notFarming && amount(row(6007360)) < 0)
        .says("Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben wurde."_l9);
    rule(600084).global().on(KIND_OF_INCOME).when(notFarming && amount(6007361) < 0)
        .says("Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben wurde."_l9);
}
// clang-format on

}  // namespace

// The only function of this file that can be called from outside; the helpers are in the unnamed
// namespace, so a new group of rules takes effect only once it is called here.
void addBusinessRules(Rules& rules) {
    addSignature(rules);
    addNameAndAddress(rules);
    addBusinessDetails(rules);
}

}  // namespace dorv_77_2015
