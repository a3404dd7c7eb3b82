// The fields of the main form.

#include "talv_2015/meta/feld_tabelle.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

void felderTALV(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/TALV/Signatur", "", {
        feld("6000021", 'X', 0).eingefuegt("S"),
    });
    tabelle.block("/TALV/AnlTALV801", "15", {
        feld("6000016", 'C', 1, "", "Name/Gesellschaft/Gemeinschaft/Körperschaft"_l9).pflicht(),
        feld("6000011", 'C', 2, "", "Vorname"),
        feld("6000022", 'C', 2).mit(Format::TEXT_60),
        feld("6000023", 'C', 2, "", "Straße und Hausnummer"_l9).mit(Format::TEXT_30),
        feld("6000024", 'O', 2, "", "Postleitzahl").mit(Format::BETRIEB_PLZ),
        feld("6000025", 'C', 2, "", "Ort").mit(Format::TEXT_29),
        feld("6000026", 'A', 0).eingefuegt("E"),
        feld("6000027", 'C', 3, "", "Steuernummer der Leitsteuererklärung"_l9).eingefuegt("P"),
        feld("6000302", 'T', 4, "131", "Beginn des Wirtschaftsjahres"),
        feld("6000303", 'D', 4, "132", "Ende des Wirtschaftsjahres"),
        feld("6000017", 'C', 5, "100", "Art des Betriebs").mit(Format::TEXT_25).pflicht(),
        feld("6000502", 'J', 9, "111", "Betrieb im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben"_l9),
        feld("6000019", 'Y', 10, "120", "Wurden im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert?"_l9).pflicht(),
    });
    tabelle.block("/TALV/AnlTALV801", "20", {
        feld("6000101", 'P', 11, "111", "Betriebseinnahmen als Kleinunternehmer (§ 19 Absatz 1 UStG)"_l9),
        feld("6000201", 'P', 12, "119", "davon nicht steuerbare Umsätze und Umsätze nach § 19 Absatz 3 Satz 1 Nummer 1 und 2 UStG"_l9),
        feld("6000301", 'P', 13, "104", "Betriebseinnahmen als Land- und Forstwirt bei Durchschnittssatzbesteuerung (§ 24 UStG)"_l9),
        feld("6000401", 'P', 14, "112", "Umsatzsteuerpflichtige Betriebseinnahmen"),
        feld("6000501", 'P', 15, "103", "Umsatzsteuerfreie und nicht steuerbare Betriebseinnahmen sowie solche nach § 13b UStG"_l9),
        feld("6000601", 'P', 16, "140", "Vereinnahmte Umsatzsteuer sowie Umsatzsteuer auf unentgeltliche Wertabgaben"),
        feld("6000701", '%', 17, "141", "Vom Finanzamt erstattete und gegebenenfalls verrechnete Umsatzsteuer"),
        feld("6000801", 'P', 18, "102", "Veräußerung oder Entnahme von Anlagevermögen"_l9),
        feld("6000901", '%', 19, "106", "Private Kfz-Nutzung"),
        feld("6001001", '%', 20, "108", "Sonstige Sach-, Nutzungs- und Leistungsentnahmen"),
        feld("6001101", 'P', 21, "", "Auflösung von Rücklagen und Ausgleichsposten (Übertrag aus Zeile 89)"_l9),
        feld("6001201", 'P', 22, "159", "Summe Betriebseinnahmen").pflicht(),
    });
    tabelle.block("/TALV/AnlTALV801", "25", {
        feld("6001401", '%', 23, "190", "Betriebsausgabenpauschale oder Freibetrag nach § 3 Nummer 26, 26a, 26b EStG"_l9),
        feld("6001501", '%', 24, "191"),
        feld("6001601", 'P', 25, "100"),
        feld("6001701", 'P', 26, "110"),
        feld("6001801", 'P', 27, "120"),
        feld("6001901", '%', 28, "136", "AfA auf unbewegliche Wirtschaftsgüter"_l9),
        feld("6002001", '%', 29, "131", "AfA auf immaterielle Wirtschaftsgüter"_l9),
        feld("6002101", 'P', 30, "130", "AfA auf bewegliche Wirtschaftsgüter"_l9),
    });
    tabelle.block("/TALV/AnlTALV801", "15", {
        feld("6000602", 'H', 6, "", "Rechtsform des Betriebs").mit(Format::RECHTSFORM).pflicht(),
        feld("6000603", 'H', 7, "103", "Zuordnung zur Einkunftsart").mit(Format::EINKUNFTSART).pflicht(),
        feld("6000604", 'H', 8, "104", "Betriebsinhaber").mit(Format::BETRIEBSINHABER).pflicht(),
    });
    tabelle.block("/TALV/AnlTALV802", "25", {
        feld("6002201", '%', 31, "134", "Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG"_l9),
        feld("6003102", '%', 32, "138", "Herabsetzungsbeträge nach § 7g Absatz 2 Satz 2 EStG"_l9),
        feld("6003121", 'C', 32, "", "Erläuterungen zu den Herabsetzungsbeträgen"_l9),
        feld("6002301", '%', 33, "132"),
        feld("6003302", '%', 34, "137", "Auflösung Sammelposten nach § 6 Absatz 2a EStG"_l9),
        feld("6002401", '%', 35, "135", "Restbuchwert der ausgeschiedenen Wirtschaftsgüter"_l9),
        feld("6002701", '%', 62, "142", "Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte"_l9),
        feld("6003702", '%', 63, "176", "Mindestens abziehbare Kraftfahrzeugkosten für diese Wege (Entfernungspauschale)"_l9),
        feld("6003101", 'P', 55, "172", "Aufwendungen für ein häusliches Arbeitszimmer (abziehbar)"_l9),
        feld("6003201", 'P', 36, "150"),
        feld("6003301", 'P', 38, "151"),
        feld("6004001", '%', 52, "164"),
        feld("6004002", 'P', 52, "174"),
        feld("6004101", '%', 53, "165"),
        feld("6004102", 'P', 53, "175"),
        feld("6004301", '%', 56, "168"),
        feld("6004302", 'P', 56, "177"),
        feld("6004901", 'P', 51, "183"),
        feld("6005001", 'P', 48, "185"),
        feld("6005101", '%', 49, "186"),
        feld("6005201", 'P', 50, "", "Rücklagen, stille Reserven und Ausgleichsposten (Übertrag aus Zeile 89)"_l9),
        feld("6003703", 'P', 37, "152", "Miete/Aufwendungen für doppelte Haushaltsführung"_l9),
        feld("6003901", 'P', 39, "280"),
        feld("6004004", 'P', 40, "221"),
        feld("6004003", 'P', 41, "281"),
        feld("6004801", 'P', 42, "194"),
        feld("6004304", 'P', 43, "222"),
        feld("6004402", 'P', 44, "223"),
        feld("6004501", 'P', 45, "224"),
        feld("6004202", 'P', 46, "232", "Schuldzinsen zur Finanzierung von Wirtschaftsgütern des Anlagevermögens"_l9),
        feld("6004303", 'P', 47, "234", "Übrige Schuldzinsen"_l9),
        feld("6005002", '%', 54, "171", "Verpflegungsmehraufwendungen"),
        feld("6005102", 'P', 55, "162", "Aufwendungen für ein häusliches Arbeitszimmer (nicht abziehbar)"_l9),
        feld("6005302", 'P', 57, "217"),
        feld("6005303", 'P', 57, "218"),
        feld("6005801", 'P', 58, "144", "Kraftfahrzeugkosten: Leasing"),
        feld("6005903", 'P', 59, "145", "Kraftfahrzeugkosten: Steuern, Versicherungen und Maut"),
        feld("6006003", 'P', 60, "146", "Sonstige tatsächliche Fahrtkosten"_l9),
        feld("6006103", '%', 61, "147", "Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge"_l9),
        feld("6005301", 'P', 64, "199", "Summe Betriebsausgaben").pflicht(),
    });
    tabelle.block("/TALV/AnlTALV803", "25", {
        feld("6005501", 'P', 71, "", "Summe der Betriebseinnahmen (Übertrag aus Zeile 22)"_l9).pflicht(),
        feld("6005601", 'P', 72, "", "abzüglich Summe der Betriebsausgaben (Übertrag aus Zeile 64)"_l9).pflicht(),
        feld("6004804", '%', 77, "187", "Investitionsabzugsbeträge nach § 7g Absatz 1 EStG"_l9).mit(Format::BETRAG_BIS_200000),
        feld("6004821", 'C', 77, "", "Erläuterungen zu den Investitionsabzugsbeträgen"_l9),
        feld("6006401", '%', 76, "123", "Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG"_l9),
        feld("6006702", 'P', 78, "250", "Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart"),
        feld("6006721", 'C', 78, "", "Erläuterungen zum Wechsel der Gewinnermittlungsart"_l9),
        feld("6006703", 'P', 79, "255", "Ergebnisanteile aus Beteiligungen an Personengesellschaften"),
        feld("6006801", 'P', 80, "290", "Korrigierter Gewinn/Verlust").pflicht(),
        feld("6006902", 'P', 81, "261", TEILEINKUENFTE_GESAMTBETRAG),
        feld("6006903", 'P', 81, "262", TEILEINKUENFTE_KORREKTURBETRAG),
        feld("6007002", 'P', 82, "293", "Steuerpflichtiger Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG"_l9).pflicht(),
        feld("6007102", '%', 83, "271", "Hinzurechnungsbetrag nach § 4 Absatz 4a EStG"_l9),
        feld("6007202", 'P', 84, "219", "Steuerpflichtiger Gewinn/Verlust").pflicht(),
        feld("6008503", 'P', 85, "", "Anzusetzender steuerpflichtiger Gewinn/Verlust nach Anwendung des § 4 Absatz 4a EStG"_l9),
        feld("6007302", '%', 73, "180", "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2012"_l9),
        feld("6007402", '%', 74, "181", "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2013"_l9),
        feld("6007502", '%', 75, "182", "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2014"_l9),
        feld("6007350", 'C', 73, "", "Erläuterungen zur Hinzurechnung aus 2012"_l9),
        feld("6007450", 'C', 74, "", "Erläuterungen zur Hinzurechnung aus 2013"_l9),
        feld("6007550", 'C', 75, "", "Erläuterungen zur Hinzurechnung aus 2014"_l9),
    });
    tabelle.block("/TALV/AnlTALV803", "27", {
        feld("6008906", '%', 90, "180", "Rückgängigmachung von Investitionsabzugsbeträgen: in 2012 abgezogen"_l9),
        feld("6009001", '%', 91, "181", "Rückgängigmachung von Investitionsabzugsbeträgen: in 2013 abgezogen"_l9),
        feld("6009102", '%', 92, "182", "Rückgängigmachung von Investitionsabzugsbeträgen: in 2014 abgezogen"_l9),
        feld("6008920", 'C', 90, "", "Erläuterungen zu 2012"_l9),
        feld("6009020", 'C', 91, "", "Erläuterungen zu 2013"_l9),
        feld("6009121", 'C', 92, "", "Erläuterungen zu 2014"_l9),
    });
    tabelle.block("/TALV/AnlTALV803/Ergaenzende_Angaben", "27", {
        feld("6005901", '%', 86, "187", "Rücklage nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Bildung/Übertragung)"_l9),
        feld("6005902", '%', 86, "120", "Rücklage nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Auflösung)"_l9),
        feld("6006901", '%', 87, "170", "Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR"_l9),
        feld("6005401", '%', 88, "191", "Ausgleichsposten nach § 4g EStG (Bildung)"_l9),
        feld("6005402", '%', 88, "125", "Ausgleichsposten nach § 4g EStG (Auflösung)"_l9),
        feld("6006301", '%', 89, "190", "Gesamtsumme Bildung/Übertragung (Übertrag in Zeile 50)"_l9),
        feld("6006302", '%', 89, "124", "Gesamtsumme Auflösung (Übertrag in Zeile 21)"_l9),
        feld("6006320", 'C', 89, "", "Erläuterungen zu den Rücklagen und stillen Reserven"_l9),
    });
    tabelle.block("/TALV/AnlTALV803/Zusaetzliche_Angaben", "29", {
        feld("6006601", '%', 93, "122", "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen"_l9),
        feld("6006701", '%', 94, "123", "Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen"_l9),
    });
    tabelle.block("/TALV/MitwirkungSteuererklaerung", "", {
        feld("6000028", 'C', 0, "", "Mitwirkung: Nachname").mit(Format::TEXT_55),
        feld("6000029", 'C', 0, "", "Mitwirkung: Vorname").mit(Format::TEXT_55),
        feld("6000030", 'C', 0, "", "Mitwirkung: Straße"_l9).mit(Format::TEXT_55),
        feld("6000031", 'C', 0, "", "Mitwirkung: Ort").mit(Format::TEXT_55),
        feld("6000032", 'C', 0, "", "Mitwirkung: Freitext").mit(Format::TEXT_55),
        feld("6000033", 'C', 0, "", "Mitwirkung: Telefon").mit(Format::TEXT_55),
    });
    // clang-format on
}

}  // namespace dorv_77_2015
