// The fields of the asset register, and of a participant's, which repeats it under other numbers.

#include "talv_2015/meta/feld_tabelle.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

namespace {

constexpr SpaltenTexte KOSTEN{"Anschaffungs-/Herstellungskosten/Einlagewert",
                              "Summe Anschaffungs-/Herstellungskosten/Einlagewert"};
constexpr SpaltenTexte BUCHWERT_BEGINN{"Buchwert zu Beginn des Gewinnermittlungszeitraums",
                                       "Summe Buchwerte zu Beginn des Gewinnermittlungszeitraums"};
constexpr SpaltenTexte ZUGAENGE{"Zugänge"_l9, "Summe Zugänge"_l9};
constexpr SpaltenTexte SONDERABSCHREIBUNG{"Sonderabschreibung nach § 7g Absatz 5 und 6 EStG"_l9,
                                          "Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG"_l9};
constexpr SpaltenTexte AFA{"AfA", "Summe AfA"};
constexpr SpaltenTexte AUFLOESUNG{"Auflösungsbetrag"_l9, "Summe Auflösungsbeträge"_l9};
constexpr SpaltenTexte ABGAENGE{"Abgänge"_l9, "Summe Abgänge"_l9};
constexpr SpaltenTexte BUCHWERT_ENDE{"Buchwert am Ende des Gewinnermittlungszeitraums",
                                     "Summe Buchwerte am Ende des Gewinnermittlungszeitraums"};

// clang-format off
constexpr Feld ANLAGEVERZEICHNIS[] = {
    zeilen("6007011", 'C', 3, BEZEICHNUNG),
    zeilen("6007012", '%', 3, KOSTEN.zeile),
    feld("6007013", '%', 3, "100", KOSTEN.summe),
    zeilen("6007014", '%', 3, BUCHWERT_BEGINN.zeile),
    feld("6007015", '%', 3, "101", BUCHWERT_BEGINN.summe),
    zeilen("6007016", 'P', 3, ZUGAENGE.zeile),
    feld("6007017", 'P', 3, "102", ZUGAENGE.summe),
    zeilen("6007020", '%', 3, ABGAENGE.zeile),
    feld("6007021", '%', 3, "105", ABGAENGE.summe),
    zeilen("6007022", '%', 3, BUCHWERT_ENDE.zeile),
    feld("6007023", '%', 3, "106", BUCHWERT_ENDE.summe),
    zeilen("6007031", 'C', 4, BEZEICHNUNG),
    zeilen("6007032", '%', 4, KOSTEN.zeile),
    feld("6007033", '%', 4, "110", KOSTEN.summe),
    zeilen("6007034", '%', 4, BUCHWERT_BEGINN.zeile),
    feld("6007035", '%', 4, "111", BUCHWERT_BEGINN.summe),
    zeilen("6007036", 'P', 4, ZUGAENGE.zeile),
    feld("6007037", 'P', 4, "112", ZUGAENGE.summe),
    zeilen("6007038", '%', 4, AFA.zeile),
    feld("6007039", '%', 4, "114", AFA.summe),
    zeilen("6007040", '%', 4, ABGAENGE.zeile),
    feld("6007041", '%', 4, "115", ABGAENGE.summe),
    zeilen("6007042", '%', 4, BUCHWERT_ENDE.zeile),
    feld("6007043", '%', 4, "116", BUCHWERT_ENDE.summe),
    zeilen("6007051", 'C', 5, BEZEICHNUNG),
    zeilen("6007052", '%', 5, KOSTEN.zeile),
    feld("6007053", '%', 5, "120", KOSTEN.summe),
    zeilen("6007054", '%', 5, BUCHWERT_BEGINN.zeile),
    feld("6007055", '%', 5, "121", BUCHWERT_BEGINN.summe),
    zeilen("6007056", 'P', 5, ZUGAENGE.zeile),
    feld("6007057", 'P', 5, "122", ZUGAENGE.summe),
    zeilen("6007058", '%', 5, AFA.zeile),
    feld("6007059", '%', 5, "124", AFA.summe),
    zeilen("6007060", '%', 5, ABGAENGE.zeile),
    feld("6007061", '%', 5, "125", ABGAENGE.summe),
    zeilen("6007062", '%', 5, BUCHWERT_ENDE.zeile),
    feld("6007063", '%', 5, "126", BUCHWERT_ENDE.summe),
    feld("6007071", '%', 6, "190", "Summe AfA aller Grundstücke und grundstücksgleichen Rechte"_l9),
    zeilen("6007111", 'C', 7, BEZEICHNUNG),
    zeilen("6007112", '%', 7, KOSTEN.zeile),
    feld("6007113", '%', 7, "200", KOSTEN.summe),
    zeilen("6007114", '%', 7, BUCHWERT_BEGINN.zeile),
    feld("6007115", '%', 7, "201", BUCHWERT_BEGINN.summe),
    zeilen("6007116", 'P', 7, ZUGAENGE.zeile),
    feld("6007117", 'P', 7, "202", ZUGAENGE.summe),
    zeilen("6007120", '%', 7, ABGAENGE.zeile),
    feld("6007121", '%', 7, "205", ABGAENGE.summe),
    zeilen("6007122", '%', 7, BUCHWERT_ENDE.zeile),
    feld("6007123", '%', 7, "206", BUCHWERT_ENDE.summe),
    zeilen("6007131", 'C', 8, BEZEICHNUNG),
    zeilen("6007132", '%', 8, KOSTEN.zeile),
    feld("6007133", '%', 8, "210", KOSTEN.summe),
    zeilen("6007134", '%', 8, BUCHWERT_BEGINN.zeile),
    feld("6007135", '%', 8, "211", BUCHWERT_BEGINN.summe),
    zeilen("6007136", 'P', 8, ZUGAENGE.zeile),
    feld("6007137", 'P', 8, "212", ZUGAENGE.summe),
    zeilen("6007138", '%', 8, AFA.zeile),
    feld("6007139", '%', 8, "214", AFA.summe),
    zeilen("6007140", '%', 8, ABGAENGE.zeile),
    feld("6007141", '%', 8, "215", ABGAENGE.summe),
    zeilen("6007142", '%', 8, BUCHWERT_ENDE.zeile),
    feld("6007143", '%', 8, "216", BUCHWERT_ENDE.summe),
    zeilen("6007311", 'C', 10, BEZEICHNUNG),
    zeilen("6007312", '%', 10, KOSTEN.zeile),
    feld("6007313", '%', 10, "400", KOSTEN.summe),
    zeilen("6007314", '%', 10, BUCHWERT_BEGINN.zeile),
    feld("6007315", '%', 10, "401", BUCHWERT_BEGINN.summe),
    zeilen("6007316", 'P', 10, ZUGAENGE.zeile),
    feld("6007317", 'P', 10, "402", ZUGAENGE.summe),
    zeilen("6007318", '%', 10, SONDERABSCHREIBUNG.zeile),
    feld("6007319", '%', 10, "403", SONDERABSCHREIBUNG.summe),
    zeilen("6007320", '%', 10, AFA.zeile),
    feld("6007321", '%', 10, "404", AFA.summe),
    zeilen("6007322", '%', 10, ABGAENGE.zeile),
    feld("6007323", '%', 10, "405", ABGAENGE.summe),
    zeilen("6007324", '%', 10, BUCHWERT_ENDE.zeile),
    feld("6007325", '%', 10, "406", BUCHWERT_ENDE.summe),
    zeilen("6007331", 'C', 11, BEZEICHNUNG),
    zeilen("6007332", '%', 11, KOSTEN.zeile),
    feld("6007333", '%', 11, "410", KOSTEN.summe),
    zeilen("6007334", '%', 11, BUCHWERT_BEGINN.zeile),
    feld("6007335", '%', 11, "411", BUCHWERT_BEGINN.summe),
    zeilen("6007336", 'P', 11, ZUGAENGE.zeile),
    feld("6007337", 'P', 11, "412", ZUGAENGE.summe),
    zeilen("6007338", '%', 11, SONDERABSCHREIBUNG.zeile),
    feld("6007339", '%', 11, "413", SONDERABSCHREIBUNG.summe),
    zeilen("6007340", '%', 11, AFA.zeile),
    feld("6007341", '%', 11, "414", AFA.summe),
    zeilen("6007342", '%', 11, ABGAENGE.zeile),
    feld("6007343", '%', 11, "415", ABGAENGE.summe),
    zeilen("6007344", '%', 11, BUCHWERT_ENDE.zeile),
    feld("6007345", '%', 11, "416", BUCHWERT_ENDE.summe),
    zeilen("6007351", 'C', 12, BEZEICHNUNG),
    zeilen("6007352", '%', 12, KOSTEN.zeile),
    feld("6007353", '%', 12, "420", KOSTEN.summe),
    zeilen("6007354", '%', 12, BUCHWERT_BEGINN.zeile),
    feld("6007355", '%', 12, "421", BUCHWERT_BEGINN.summe),
    zeilen("6007356", 'P', 12, ZUGAENGE.zeile),
    feld("6007357", 'P', 12, "422", ZUGAENGE.summe),
    zeilen("6007358", '%', 12, SONDERABSCHREIBUNG.zeile),
    feld("6007359", '%', 12, "423", SONDERABSCHREIBUNG.summe),
    zeilen("6007360", 'P', 12, AFA.zeile),
    feld("6007361", 'P', 12, "424", AFA.summe),
    zeilen("6007362", '%', 12, ABGAENGE.zeile),
    feld("6007363", '%', 12, "425", ABGAENGE.summe),
    zeilen("6007364", '%', 12, BUCHWERT_ENDE.zeile),
    feld("6007365", '%', 12, "426", BUCHWERT_ENDE.summe),
    feld("6007371", '%', 13, "480", "Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG aller beweglichen Wirtschaftsgüter"_l9),
    feld("6007372", 'P', 13, "490", "Summe AfA aller beweglichen Wirtschaftsgüter"_l9),
    zeilen("6007381", 'C', 14, BEZEICHNUNG),
    zeilen("6007384", '%', 14, ZUGAENGE.zeile),
    zeilen("6007385", '%', 14, AUFLOESUNG.zeile),
    zeilen("6007386", '%', 14, BUCHWERT_ENDE.zeile),
    feld("6007393", '%', 14, "432", ZUGAENGE.summe),
    feld("6007394", '%', 14, "434", AUFLOESUNG.summe),
    feld("6007395", '%', 14, "436", BUCHWERT_ENDE.summe),
    zeilen("6007411", 'C', 20, BEZEICHNUNG),
    zeilen("6007412", '%', 20, KOSTEN.zeile),
    feld("6007413", '%', 20, "500", KOSTEN.summe),
    zeilen("6007414", '%', 20, BUCHWERT_BEGINN.zeile),
    feld("6007415", '%', 20, "501", BUCHWERT_BEGINN.summe),
    zeilen("6007416", 'P', 20, ZUGAENGE.zeile),
    feld("6007417", 'P', 20, "502", ZUGAENGE.summe),
    zeilen("6007420", '%', 20, ABGAENGE.zeile),
    feld("6007421", '%', 20, "505", ABGAENGE.summe),
    zeilen("6007422", '%', 20, BUCHWERT_ENDE.zeile),
    feld("6007423", '%', 20, "506", BUCHWERT_ENDE.summe),
    zeilen("6007431", 'C', 21, BEZEICHNUNG),
    zeilen("6007432", '%', 21, KOSTEN.zeile),
    feld("6007433", '%', 21, "510", KOSTEN.summe),
    zeilen("6007434", '%', 21, BUCHWERT_BEGINN.zeile),
    feld("6007435", '%', 21, "511", BUCHWERT_BEGINN.summe),
    zeilen("6007436", 'P', 21, ZUGAENGE.zeile),
    feld("6007437", 'P', 21, "512", ZUGAENGE.summe),
    zeilen("6007440", '%', 21, ABGAENGE.zeile),
    feld("6007441", '%', 21, "515", ABGAENGE.summe),
    zeilen("6007442", '%', 21, BUCHWERT_ENDE.zeile),
    feld("6007443", '%', 21, "516", BUCHWERT_ENDE.summe),
    zeilen("6007511", 'C', 22, BEZEICHNUNG),
    zeilen("6007512", '%', 22, KOSTEN.zeile),
    feld("6007513", '%', 22, "600", KOSTEN.summe),
    zeilen("6007514", 'P', 22, ZUGAENGE.zeile),
    feld("6007515", 'P', 22, "602", ZUGAENGE.summe),
    zeilen("6007516", '%', 22, ABGAENGE.zeile),
    feld("6007517", '%', 22, "605", ABGAENGE.summe),
    zeilen("6007518", '%', 22, BUCHWERT_ENDE.zeile),
    feld("6007519", '%', 22, "606", BUCHWERT_ENDE.summe),
    feld("6017391", '%', 15, "440", KOSTEN.zeile),
    feld("6017392", '%', 15, "441", BUCHWERT_BEGINN.zeile),
    feld("6017393", '%', 15, "444", AUFLOESUNG.zeile),
    feld("6017394", '%', 15, "446", BUCHWERT_ENDE.zeile),
    feld("6017399", '%', 19, "499", "Gesamtsumme Auflösungsbeträge"_l9),
    feld("6007224", '%', 9, "320", KOSTEN.summe),
    feld("6007225", '%', 9, "321", BUCHWERT_BEGINN.summe),
    feld("6007226", 'P', 9, "322", ZUGAENGE.summe),
    feld("6007227", '%', 9, "324", AFA.summe),
    feld("6007228", '%', 9, "325", ABGAENGE.summe),
    feld("6007229", '%', 9, "326", BUCHWERT_ENDE.summe),
    feld("6017395", '%', 16, "450", KOSTEN.zeile),
    feld("6017396", '%', 16, "451", BUCHWERT_BEGINN.zeile),
    feld("6017397", '%', 16, "454", AUFLOESUNG.zeile),
    feld("6017398", '%', 16, "456", BUCHWERT_ENDE.zeile),
    feld("6017400", '%', 17, "460", KOSTEN.zeile),
    feld("6017401", '%', 17, "461", BUCHWERT_BEGINN.zeile),
    feld("6017402", '%', 17, "464", AUFLOESUNG.zeile),
    feld("6017403", '%', 17, "466", BUCHWERT_ENDE.zeile),
    feld("6017404", '%', 18, "470", KOSTEN.zeile),
    feld("6017405", '%', 18, "471", BUCHWERT_BEGINN.zeile),
    feld("6017406", '%', 18, "474", AUFLOESUNG.zeile),
    zeilen("6007244", 'C', 9, BEZEICHNUNG),
    zeilen("6007245", '%', 9, KOSTEN.zeile),
    zeilen("6007246", '%', 9, BUCHWERT_BEGINN.zeile),
    zeilen("6007247", 'P', 9, ZUGAENGE.zeile),
    zeilen("6007248", '%', 9, AFA.zeile),
    zeilen("6007249", '%', 9, ABGAENGE.zeile),
    zeilen("6007250", '%', 9, BUCHWERT_ENDE.zeile),
};
// clang-format on

constexpr int AVSE_NUMMERN_VERSATZ = 500000;

/// The participant's data take three lines at the top, and the second page begins four lines further on.
int zeileImAVSE(int zeile) {
    return zeile + (zeile <= 13 ? 3 : 7);
}

}  // namespace

// Enters the register as the table has it, with its own numbers and lines, under the Sachbereich
// "40". felderAVSE reads the same table, so any change to an entry takes effect on both forms.
void felderAVTALV(FeldTabelle& tabelle) {
    for (const Feld& feld : ANLAGEVERZEICHNIS) {
        // All categories share this one path, so a field is told from its neighbours by its
        // number, its line and, where it has one, its code number.
        tabelle.fuegeHinzu("/AVTALV/AnlTALVAnlV811", "40", feld);
    }
}

void felderAVSE(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/AVSE/AVSE_Beteiligter", "56", {
        feld("6500001", 'C', 4, "010", "Name des Beteiligten").mit(Format::TEXT_25).pflichtImVordruck(),
        feld("6500002", 'A', 5, "012", "Steuernummer"),
        feld("6500003", 'C', 5, "", "Bundesfinanzamtsnummer").mit(Format::FINANZAMTSNUMMER).pflichtImVordruck(),
        feld("6500004", 'I', 5, "014", "Identifikationsnummer"),
    });
    // clang-format on
    for (Feld feld : ANLAGEVERZEICHNIS) {
        // Adding the offset turns 6007011 into 6507011 and 6017391 into 6517391, well clear of the
        // participant's fields 6500001 to 6500004. std::stoi throws if a name does not begin with
        // a number, so the table must keep to purely numeric names. None starts with a zero, so
        // the way through int loses no digit.
        const std::string name = std::to_string(std::stoi(std::string(feld.name)) + AVSE_NUMMERN_VERSATZ);
        // The new number goes into the loop's own copy of the entry; the constant table must keep
        // the original one for felderAVTALV. The string is a named local, so it lives on through
        // the call of fuegeHinzu below.
        feld.name = name;
        // Must be given the line from the table, once: a second pass would shift it again, for
        // example 3 to 6 and then to 9.
        feld.zeile = zeileImAVSE(feld.zeile);
        // By now number and line belong to the participant's form, while type, code number and
        // text are still those of the register.
        tabelle.fuegeHinzu("/AVSE/AnlAVSE851", "56", feld);
    }
}

}  // namespace dorv_77_2015
