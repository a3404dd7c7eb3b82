// The fields of a participant's supplementary balance: increases and decreases, each by category of assets.

#include "talv_2015/meta/feld_tabelle.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

namespace {

// Passed with every block of this form. It keeps the code numbers apart from those of other forms:
// 100 is also used under "40" and "56".
constexpr std::string_view SACHBEREICH = "55";

/// The increases or the decreases.
struct Seite {
    // Must end with a slash, because kategorie appends the category's name directly:
    // "/ER/Mehrbetraege/" and "Gebaeude" give "/ER/Mehrbetraege/Gebaeude".
    std::string_view pfad;
    // Texts of the first column, the amounts at the beginning of the period; they name the side,
    // so each Seite has its own.
    SpaltenTexte beginn;
    SpaltenTexte gewinnwirksam;
};

// Stands outside Seite because increases and decreases share the wording of this column.
constexpr SpaltenTexte GEWINNNEUTRAL{"Gewinnneutrale Zu- und Abgänge"_l9, "Summe gewinnneutrale Zu- und Abgänge"_l9};

// The members are set by position: path, then the opening texts, then those affecting profit. Both
// pairs have the same type, so the compiler would not notice if they were swapped.
constexpr Seite MEHRBETRAEGE{
    "/ER/Mehrbetraege/",
    {"Mehrbeträge zu Beginn des Gewinnermittlungszeitraums"_l9,
     "Summe Mehrbeträge zu Beginn des Gewinnermittlungszeitraums"_l9},
    {"Gewinnwirksame Erhöhung und Minderung der Mehrbeträge"_l9,
     "Summe gewinnwirksame Erhöhung und Minderung der Mehrbeträge"_l9},
};

// Repeats MEHRBETRAEGE with the wording for decreases; kategorie treats both sides alike, so they
// differ only in path and texts.
constexpr Seite MINDERBETRAEGE{
    "/ER/Minderbetraege/",
    {"Minderbeträge zu Beginn des Gewinnermittlungszeitraums"_l9,
     "Summe Minderbeträge zu Beginn des Gewinnermittlungszeitraums"_l9},
    {"Gewinnwirksame Erhöhung und Minderung der Minderbeträge"_l9,
     "Summe gewinnwirksame Erhöhung und Minderung der Minderbeträge"_l9},
};

/// An amount column of a category: the field of its rows, and its total with the code number.
struct Spalte {
    // The three members are all string views filled by position, so a row number and a total
    // number in the wrong order still compile.
    std::string_view zeilen;
    std::string_view summe;
    // Goes to the total only; the rows are entered without a code number.
    std::string_view kennzahl;
};

void kategorie(FeldTabelle& tabelle, const Seite& seite, std::string_view name, int zeile, std::string_view bezeichnung,
               const Spalte& beginn, const Spalte& neutral, const Spalte& wirksam) {
    // clang-format off
    tabelle.block(std::string(seite.pfad).append(name), SACHBEREICH, {
        zeilen(bezeichnung, 'C', zeile, BEZEICHNUNG),
        zeilen(beginn.zeilen, '%', zeile, seite.beginn.zeile),
        feld(beginn.summe, '%', zeile, beginn.kennzahl, seite.beginn.summe),
        zeilen(neutral.zeilen, 'P', zeile, GEWINNNEUTRAL.zeile),
        feld(neutral.summe, 'P', zeile, neutral.kennzahl, GEWINNNEUTRAL.summe),
        zeilen(wirksam.zeilen, 'P', zeile, seite.gewinnwirksam.zeile),
        feld(wirksam.summe, 'P', zeile, wirksam.kennzahl, seite.gewinnwirksam.summe),
    });
    // clang-format on
}

}  // namespace

void felderER(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/ER/ER_Beteiligter", SACHBEREICH, {
        feld("6600001", 'C', 4, "010", "Name des Beteiligten").mit(Format::TEXT_25).pflichtImVordruck(),
        feld("6600002", 'A', 5, "012", "Steuernummer"),
        feld("6600003", 'C', 5, "", "Bundesfinanzamtsnummer").mit(Format::FINANZAMTSNUMMER).pflichtImVordruck(),
        feld("6600004", 'I', 5, "014", "Identifikationsnummer"),
    });
    kategorie(tabelle, MEHRBETRAEGE, "Grund_und_Boden", 6, "6607011",
              {"6607012", "6607013", "100"}, {"6607014", "6607015", "101"}, {"6607016", "6607017", "102"});
    kategorie(tabelle, MEHRBETRAEGE, "Gebaeude", 7, "6607031",
              {"6607032", "6607033", "110"}, {"6607034", "6607035", "111"}, {"6607036", "6607037", "112"});
    kategorie(tabelle, MEHRBETRAEGE, "Andere", 8, "6607051",
              {"6607052", "6607053", "120"}, {"6607054", "6607055", "121"}, {"6607056", "6607057", "122"});
    kategorie(tabelle, MEHRBETRAEGE, "Immaterielle_WG", 9, "6607244",
              {"6607245", "6607224", "320"}, {"6607246", "6607225", "321"}, {"6607247", "6607226", "322"});
    kategorie(tabelle, MEHRBETRAEGE, "Kraftfahrzeuge", 10, "6607311",
              {"6607312", "6607313", "400"}, {"6607314", "6607315", "401"}, {"6607316", "6607317", "402"});
    kategorie(tabelle, MEHRBETRAEGE, "Bueroausstattung", 11, "6607331",
              {"6607332", "6607333", "410"}, {"6607334", "6607335", "411"}, {"6607336", "6607337", "412"});
    kategorie(tabelle, MEHRBETRAEGE, "Andere_bewegliche_WG", 12, "6607351",
              {"6607352", "6607353", "420"}, {"6607354", "6607355", "421"}, {"6607356", "6607357", "422"});
    kategorie(tabelle, MEHRBETRAEGE, "Sammelposten", 13, "6607381",
              {"6607612", "6607613", "430"}, {"6607614", "6607615", "431"}, {"6607384", "6607393", "432"});
    // Does not go through kategorie, because it lacks the opening column, has the types 'R' and
    // 'S', and uses 481 and 482 instead of endings 1 and 2 with a 0 before them.
    tabelle.block("/ER/Mehrbetraege/Geringwertige_WG", SACHBEREICH, {
        zeilen("6607631", 'C', 14, BEZEICHNUNG),
        zeilen("6607634", 'R', 14, GEWINNNEUTRAL.zeile),
        feld("6607635", 'R', 14, "481", GEWINNNEUTRAL.summe),
        zeilen("6607636", 'S', 14, MEHRBETRAEGE.gewinnwirksam.zeile),
        feld("6607637", 'S', 14, "482", MEHRBETRAEGE.gewinnwirksam.summe),
    });
    kategorie(tabelle, MEHRBETRAEGE, "Anteile_an_Unternehmen", 15, "6607411",
              {"6607412", "6607413", "500"}, {"6607414", "6607415", "501"}, {"6607416", "6607417", "502"});
    kategorie(tabelle, MEHRBETRAEGE, "Andere_Finanzanlagen", 16, "6607431",
              {"6607432", "6607433", "510"}, {"6607434", "6607435", "511"}, {"6607436", "6607437", "512"});
    // The middle column jumps to 6607534 and 6607535, since 6607514 and 6607515 belong to 602, as
    // their counterparts do in the register.
    kategorie(tabelle, MEHRBETRAEGE, "Umlaufvermoegen", 17, "6607511",
              {"6607512", "6607513", "600"}, {"6607534", "6607535", "601"}, {"6607514", "6607515", "602"});
    kategorie(tabelle, MEHRBETRAEGE, "Ruecklagen", 18, "6607711",
              {"6607712", "6607713", "700"}, {"6607714", "6607715", "701"}, {"6607716", "6607717", "702"});
    kategorie(tabelle, MEHRBETRAEGE, "Sonstige_Korrekturen", 19, "6607731",
              {"6607732", "6607733", "710"}, {"6607734", "6607735", "711"}, {"6607736", "6607737", "712"});
    // The total of the increases has a path of its own; its counterpart for the decreases, 820,
    // shares a block with the closing results.
    tabelle.block("/ER/Mehrbetraege/Gesamtsumme", SACHBEREICH, {
        feld("6600810", 'P', 20, "810", "Gesamtsumme gewinnwirksame Erhöhung und Minderung der Mehrbeträge"_l9),
    });
    // In each category the designation's number is one below that of the increases, here 6607010
    // against 6607011. The pairs of rows and totals follow no such fixed distance.
    kategorie(tabelle, MINDERBETRAEGE, "Grund_und_Boden", 21, "6607010",
              {"6607020", "6607021", "105"}, {"6607022", "6607023", "106"}, {"6607024", "6607025", "107"});
    kategorie(tabelle, MINDERBETRAEGE, "Gebaeude", 22, "6607030",
              {"6607040", "6607041", "115"}, {"6607042", "6607043", "116"}, {"6607044", "6607045", "117"});
    kategorie(tabelle, MINDERBETRAEGE, "Andere", 23, "6607050",
              {"6607060", "6607061", "125"}, {"6607062", "6607063", "126"}, {"6607064", "6607065", "127"});
    kategorie(tabelle, MINDERBETRAEGE, "Immaterielle_WG", 24, "6607243",
              {"6607249", "6607228", "325"}, {"6607250", "6607229", "326"}, {"6607254", "6607255", "327"});
    kategorie(tabelle, MINDERBETRAEGE, "Kraftfahrzeuge", 25, "6607310",
              {"6607322", "6607323", "405"}, {"6607324", "6607325", "406"}, {"6607326", "6607327", "407"});
    kategorie(tabelle, MINDERBETRAEGE, "Bueroausstattung", 26, "6607330",
              {"6607342", "6607343", "415"}, {"6607344", "6607345", "416"}, {"6607346", "6607347", "417"});
    kategorie(tabelle, MINDERBETRAEGE, "Andere_bewegliche_WG", 27, "6607350",
              {"6607362", "6607363", "425"}, {"6607364", "6607365", "426"}, {"6607366", "6607367", "427"});
    // Again two ranges: only the middle column, 6607386 and 6607395 with 436, follows the
    // register's numbers.
    kategorie(tabelle, MINDERBETRAEGE, "Sammelposten", 28, "6607380",
              {"6607622", "6607623", "435"}, {"6607386", "6607395", "436"}, {"6607626", "6607627", "437"});
    kategorie(tabelle, MINDERBETRAEGE, "Anteile_an_Unternehmen", 29, "6607410",
              {"6607420", "6607421", "505"}, {"6607422", "6607423", "506"}, {"6607424", "6607425", "507"});
    kategorie(tabelle, MINDERBETRAEGE, "Andere_Finanzanlagen", 30, "6607430",
              {"6607440", "6607441", "515"}, {"6607442", "6607443", "516"}, {"6607444", "6607445", "517"});
    kategorie(tabelle, MINDERBETRAEGE, "Umlaufvermoegen", 31, "6607510",
              {"6607516", "6607517", "605"}, {"6607518", "6607519", "606"}, {"6607520", "6607521", "607"});
    kategorie(tabelle, MINDERBETRAEGE, "Ruecklagen", 32, "6607710",
              {"6607720", "6607721", "705"}, {"6607722", "6607723", "706"}, {"6607724", "6607725", "707"});
    kategorie(tabelle, MINDERBETRAEGE, "Sonstige_Korrekturen", 33, "6607730",
              {"6607740", "6607741", "715"}, {"6607742", "6607743", "716"}, {"6607744", "6607745", "717"});
    tabelle.block("/ER/Minderbetraege/Summenfelder", SACHBEREICH, {
        feld("6600820", 'P', 34, "820", "Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Minderbeträge"_l9),
        feld("6600830", 'P', 37, "830", "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge"_l9),
        feld("6600861", 'P', 38, "861", TEILEINKUENFTE_GESAMTBETRAG),
        feld("6600862", 'P', 38, "862", TEILEINKUENFTE_KORREKTURBETRAG),
        feld("6600889", 'P', 39, "889", "Steuerpflichtiger Gewinn/Verlust der Ergänzungsrechnung"_l9),
    });
    // clang-format on
}

}  // namespace dorv_77_2015
