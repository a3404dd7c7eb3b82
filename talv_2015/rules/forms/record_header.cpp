// The record header. The runtime replaces a reference between dollar signs by the name of that field.

#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {

// clang-format off
void addRecordHeaderRules(Rules& rules) {
    // Fields are addressed by text here, not by number. The spelling has to agree in on(), in the
    // check and in the message reference, and the compiler cannot notice a difference.
    const Section rule(rules, "/Vorsatzdat/Vorsatzdaten");
    // This rule and the eight after it carry no where(), so their fields are demanded in every
    // declaration these rules are applied to.
    rule(10425).named("Vorsatzdaten_unterfallart_Pflichtfeld_dorv").global().on("unterfallart")
        .checks(required("unterfallart"))
        .says("Die Unterfallart muss im Feld $unterfallart@-2@1@1$ angegeben werden.");
    rule(10428).named("Vorsatzdaten_Erstelldatum_Pflichtfeld_dorv").global().on("Erstelldatum")
        .checks(required("Erstelldatum"))
        .says("Das Erstelldatum der Steuererklärung muss im Feld $Erstelldatum@-2@1@1$ angegeben werden."_l9);
    rule(10429).named("Vorsatzdaten_Erstellzeit_Pflichtfeld_dorv").global().on("Erstellzeit")
        .checks(required("Erstellzeit"))
        .says("Die Erstellzeit der Steuererklärung muss im Feld $Erstellzeit@-2@1@1$ angegeben werden."_l9);
    rule(10100).named("Vorsatzdaten_AbsName_Pflichtfeld_dorv").global().on("AbsName").checks(required("AbsName"))
        .says("Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden.");
    rule(10110).named("Vorsatzdaten_AbsStr_Pflichtfeld_dorv").global().on("AbsStr").checks(required("AbsStr"))
        .says("Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."_l9);
    rule(10130).named("Vorsatzdaten_AbsOrt_Pflichtfeld_dorv").global().on("AbsOrt").checks(required("AbsOrt"))
        .says("Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden.");
    // The rule names follow no single pattern: this one and the two for Zeitraum lack the ending
    // _dorv. Copy a name as it stands instead of building it from the field.
    rule(10423).named("Vorsatzdaten_ordNrArt_Pflichtfeld").global().on("ordNrArt").checks(required("ordNrArt"))
        .says("Die Art der Ordnungsnummer muss im Feld $ordNrArt@-2@1@1$ angegeben werden.");
    rule(10427).named("Vorsatzdaten_vorgang_Pflichtfeld_dorv").global().on("vorgang").checks(required("vorgang"))
        .says("Der Vorgang muss im Feld $vorgang@-2@1@1$ angegeben werden.");
    rule(109000004).named("Vorsatzdaten_Zeitraum_Pflichtfeld").global().on("Zeitraum").checks(required("Zeitraum"))
        .says("Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden.");
    // The message speaks of returns in which the number is allowed, but the check has no
    // condition: any entry in the field is reported. The same holds for IDEhefrau below.
    rule(10079).named("Vorsatzdaten_ID_nicht_erlaubt_dorv").on("ID").checks(forbidden("ID"))
        .says("Die Angabe einer Identifikationsnummer der steuerpflichtigen Person/Lebenspartner(in) A im Feld $ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für beschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt."_l9);
    rule(10080).named("Vorsatzdaten_IDEhefrau_nicht_erlaubt_dorv").on("IDEhefrau").checks(forbidden("IDEhefrau"))
        .says("Die Angabe einer Identifikationsnummer der Ehefrau/Lebenspartner(in) B im Feld $IDEhefrau@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 erlaubt."_l9);
    // The all() test leaves an empty field to 109000004, so it is not also reported as a wrong
    // year. Only the leading year is compared: with an assessment year of 2015, a period starting
    // with 2014 is reported, while whatever follows the year is not examined by this rule.
    rule(109000005).named("Vorsatzdaten_Zeitraum_VZ").on("Zeitraum")
        .when(all("Zeitraum") && leadingYear("Zeitraum") != assessmentYear())
        .says("Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen.");
    // This rule and the next form a pair driven by ordNrArt: "S" demands a tax number, "O" rules
    // one out. They can never both apply, and for another value neither does. Both report on StNr,
    // although the choice that triggers them was made in ordNrArt.
    rule(10433).named("Vorsatzdaten_ordNrArt_Steuernummer_dorv").on("StNr")
        .checks(required("StNr").where(in("ordNrArt", {"S"})))
        .says("Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären."_l9);
    rule(10434).named("Vorsatzdaten_ordNrArt_NeuaufnahmeStNr_dorv").on("StNr")
        .checks(forbidden("StNr").where(in("ordNrArt", {"O"})))
        .says("Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine sogenannte Neuaufnahme vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt."_l9);
}
// clang-format on

}  // namespace dorv_77_2015
