// The fields of the interest form.

#include "talv_2015/meta/feld_tabelle.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

void felderSZE(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/SZE/AnlSZE821", "41", {
        feld("6012201", '%', 10, "", "Gewinn (positiver Betrag aus Zeile 8)"),
        feld("6012301", '%', 11, "210", "Einlagen (Übertrag aus Zeile 94 der Anlage TALV)"_l9),
        feld("6012403", 'P', 4, "", "Gewinn/Verlust (Übertrag aus Zeile 82 der Anlage TALV)"_l9),
        feld("6012501", '%', 9, "100", "Entnahmen (Übertrag aus Zeile 93 der Anlage TALV)"_l9),
        feld("6012502", '%', 5, "161", "zuzüglich steuerfreie Gewinne"_l9),
        feld("6012601", 'P', 12, "", "Über-/Unterentnahme des laufenden Wirtschaftsjahres"_l9),
        feld("6012602", 'P', 6, "162", "Ergebnisanteile aus Mitunternehmerschaften"),
        feld("6012702", 'P', 7, "163", "Veräußerungs-/Aufgabegewinn beziehungsweise -verlust"_l9),
        feld("6012802", 'P', 8, "", "Maßgeblicher Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG"_l9),
        feld("6012901", '%', 13, "", "Überentnahme des laufenden Wirtschaftsjahres"_l9),
        feld("6013001", '%', 14, "310", "Überentnahmen der vorangegangenen Wirtschaftsjahre"_l9),
        feld("6013801", '%', 25, "", "Höchstbetrag der nicht abziehbaren Schuldzinsen"_l9),
        feld("6013201", 'P', 19, "", "Verbleibender Betrag"),
        feld("6013202", '%', 19, "", "Verbleibender Betrag, soweit positiv"),
        feld("6013301", 'P', 20, "", "Kumulierte Über-/Unterentnahme"_l9),
        feld("6013401", '%', 21, "", "davon 6 Prozent"),
        feld("6012202", '%', 22, "", "Übrige Schuldzinsen (Übertrag aus Zeile 47 der Anlage TALV)"_l9),
        feld("6012302", '%', 23, "405", "Korrekturbetrag zu den übrigen Schuldzinsen"_l9),
        feld("6013502", '%', 15, "", "Unterentnahme des laufenden Wirtschaftsjahres"),
        feld("6013602", '%', 16, "322", "Unterentnahmen der vorangegangenen Wirtschaftsjahre"),
        feld("6013702", '%', 17, "", "Verlust des laufenden Wirtschaftsjahres"),
        feld("6013802", '%', 18, "332", "Verlust der vorangegangenen Wirtschaftsjahre"),
        feld("6013901", '%', 26, "", "Nicht abziehbare Schuldzinsen (niedrigerer Betrag aus Zeile 21 und 25)"),
    });
    // clang-format on
}

}  // namespace dorv_77_2015
