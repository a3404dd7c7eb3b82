#pragma once

// A small data type for the engine's tests: the plain form "Haupt", whose group "Posten" is a third index level, and
// the participant form "Partner".
//
//     const TestDatenart datenart;
//     const IMetaDataValidierung& meta = datenart.meta();
//
// To vary it, edit a TestTabellen and hand that to the constructor.

#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/formats/validator_feld_data.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0::test {

struct TestTabellen {
    static constexpr StringParameter TEXT{.maxLaenge = 20, .minLaengeMeta = 1, .maxLaengeMeta = 20};
    static constexpr StringParameter NOTIZ{
        .maxLaenge = 200, .minLaengeMeta = 1, .maxLaengeMeta = 200, .zeilenumbruch = true};
    static constexpr ZahlParameter BETRAG{.vorzeichen = true,
                                          .nullErlaubt = true,
                                          .vorkommastellen = 12,
                                          .nachkommastellen = 2,
                                          .maxNachkommastellen = 2,
                                          .minLaengeMeta = 4,
                                          .maxLaengeMeta = 16,
                                          .geldBetrag = true};
    static constexpr DatumParameter DATUM{.datumsformat = "dd.MM.yyyy", .mitJahrespruefung = true};
    static constexpr JaParameter JA{.wertWahr = "X"};
    static constexpr JaNeinParameter JA_NEIN{.wertWahr = "1", .wertFalsch = "2"};
    static constexpr std::string_view ARTEN[] = {"A", "CCC", "BB"};
    static constexpr EnumerationParameter ART{.fehlertext = "Falsche Art in '$Feld$'.", .werte = ARTEN};
    static constexpr VordefiniertParameter STEUERNUMMER{13, 13, "Steuernummer"};
    static constexpr VordefiniertParameter IDNR{11, 11, "IDNr"};

    DatenartBeschreibung beschreibung{
        .datenart = "99",
        .langName = "Test",
        .vz = 2015,
        .vzFuerDatumsErgaenzung = 2015,
        .anwendung = "test",
        .version = "1.0",
        .mrVersion = "25",
        .vzZahl = true,
        .vzBasiert = true,
        .maxAnzahlUSB = 500,
        .feldnamenEindeutig = true,
    };
    std::vector<FormatEintrag> formate{&TEXT, &NOTIZ, &BETRAG, &DATUM, &JA, &JA_NEIN, &ART, &STEUERNUMMER, &IDNR};
    std::vector<ContainerBeschreibung> container{
        {.pfad = "/Haupt", .maxIndex = 1},
        {.pfad = "/Haupt/Angaben"},
        {.pfad = "/Haupt/Posten", .maxIndex = 5},
        {.pfad = "/Partner", .maxIndex = 1, .maxUSB = 99999},
    };
    std::vector<FeldBeschreibung> felder{
        {.name = "Name",
         .pfad = "/Haupt/Angaben/Name",
         .pflichtfeld = true,
         .pflichtfeldNummern = "0",
         .vordruckPflichtfeldNummern = "0",
         .format = &TEXT},
        {.name = "Notiz", .pfad = "/Haupt/Angaben/Notiz", .format = &NOTIZ},
        {.name = "Datum", .pfad = "/Haupt/Angaben/Datum", .format = &DATUM},
        {.name = "Kreuz", .pfad = "/Haupt/Angaben/Kreuz", .format = &JA},
        {.name = "Frage", .pfad = "/Haupt/Angaben/Frage", .format = &JA_NEIN},
        {.name = "Art", .pfad = "/Haupt/Angaben/Art", .format = &ART},
        {.name = "StNr", .pfad = "/Haupt/Angaben/StNr", .format = &STEUERNUMMER},
        {.name = "IdNr", .pfad = "/Haupt/Angaben/IdNr", .format = &IDNR},
        {.name = "Text", .pfad = "/Haupt/Text", .maxZeile = 99, .format = &TEXT},
        {.name = "Betrag", .pfad = "/Haupt/Betrag", .maxZeile = 99, .format = &BETRAG},
        {.name = "Summe", .pfad = "/Haupt/Summe", .format = &BETRAG, .kennzahlen = {{.kz = "100", .sb = "40"}}},
        {.name = "Teilbetrag", .pfad = "/Haupt/Posten/Teilbetrag", .maxZeile = 9, .format = &BETRAG},
        {.name = "PName", .pfad = "/Partner/PName", .vordruckPflichtfeldNummern = "0", .format = &TEXT},
        {.name = "PBetrag", .pfad = "/Partner/PBetrag", .maxZeile = 99, .format = &BETRAG},
        {.name = "PSumme", .pfad = "/Partner/PSumme", .format = &BETRAG},
    };
    std::vector<RegelBeschreibung> regeln;
    std::vector<std::string> applikationsBedingungen;
    std::vector<std::string> usbIndexFelderNamen;
    bool rondModus = false;
    bool zielModus = false;
};

class TestDatenart {
public:
    explicit TestDatenart(TestTabellen tabellen = {})
        : tabellen_(std::move(tabellen)),
          feldData_(tabellen_.formate, tabellen_.felder),
          modell_({tabellen_.beschreibung, tabellen_.container, tabellen_.felder, tabellen_.regeln,
                   tabellen_.applikationsBedingungen, tabellen_.usbIndexFelderNamen, &vzBeginn_, tabellen_.rondModus,
                   tabellen_.zielModus},
                  feldData_) {
        // Everything but the control characters other than line breaks.
        std::vector<bool> erlaubt(256, true);
        for (unsigned zeichen = 0; zeichen < ' '; ++zeichen) {
            erlaubt[zeichen] = zeichen == '\n' || zeichen == '\r';
        }
        modell_.getMetaDataValidierung()->setErlaubteZeichen(erlaubt);
    }

    MetaDatenartVZApp& modell() { return modell_; }
    const MetaDatenartVZApp& modell() const { return modell_; }
    const IMetaDataValidierung& meta() const { return *modell_.getMetaDataValidierung(); }
    const MetaFeld& feld(std::string_view nameOderPfad) const { return meta().getFeld(nameOderPfad); }

private:
    TestTabellen tabellen_;
    boost::gregorian::date vzBeginn_{2015, 1, 1};
    ValidatorFeldData feldData_;
    MetaDatenartVZApp modell_;
};

}  // namespace mirdakrules_25_0::test
