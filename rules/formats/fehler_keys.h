/*
 * Supplies the fixed vocabulary that ties a failed check to its message text. A fault is named in
 * one of two ways: by a message number alone, or by a key together with a fault id.
 * `DefaultFehlerLookup` in fehler_lookup.cpp has one overload for each way and throws for a number
 * or combination it has no text for. A new constant that is to have a text therefore also needs a
 * row in the matching table there.
 */
#pragma once

// The keys under which formal errors reach the caller, the numbers of their messages, and the ids with which
// predefined field types name a fault.

#include <string_view>

#include "util/latin9.h"

namespace mirdakrules_25_0 {

// The lookup compares keys by their characters, so two constants with the same string would be one
// and the same key to it.
struct IFormaleFehlerConstants {
    // What is wrong with a field before its format is asked.
    static constexpr std::string_view FALSCHE_ANZAHL_INDICES = "falscheAnzahlIndices";
    static constexpr std::string_view FELD_UNBEKANNT = "feldUnbekannt";
    static constexpr std::string_view FELD_LEER = "feldLeer";
    static constexpr std::string_view FUEHRENDES_BLANK = "fuehrendesBlank";
    static constexpr std::string_view NACHFOLGENDES_BLANK = "nachfolgendesBlank";
    // Begins with a capital, unlike the other keys. The string itself reaches the caller, so its
    // case is part of the key.
    static constexpr std::string_view ZEICHEN_NICHT_IM_ZEICHENSATZ = "ZeichenNichtImZeichensatz";
    static constexpr std::string_view WERT_ZU_LANG = "wertZuLang";
    static constexpr std::string_view KEIN_USB_ANGEGEBEN = "keinUsbAngegeben";
    static constexpr std::string_view USB_ANGEGEBEN_BEI_MAX_USB_NULL = "usbAngegebenBeiMaxUsbNull";
    static constexpr std::string_view ZU_GROSSER_USB = "zuGrosserUsb";
    static constexpr std::string_view ZU_KLEINER_USB = "zuKleinerUsb";
    static constexpr std::string_view ZU_GROSSE_KONTEXTNUMMER = "zuGrosseKontextnummer";
    static constexpr std::string_view ZU_KLEINE_KONTEXTNUMMER = "zuKleineKontextnummer";
    static constexpr std::string_view ZU_GROSSE_LFD_NUMMER = "zuGrosseLfdNummer";
    static constexpr std::string_view ZU_KLEINE_LFD_NUMMER = "zuKleineLfdNummer";
    static constexpr std::string_view ZU_GROSSE_ZEILE = "zuGrosseZeile";
    static constexpr std::string_view ZU_KLEINE_ZEILE = "zuKleineZeile";

    // Numbers and money amounts.
    static constexpr std::string_view ZAHL_MIT_PLUS = "zahlMitPlus";
    static constexpr std::string_view ZAHL_HAT_UNGUELTIGE_ZEICHEN = "zahlHatUngueltigeZeichen";
    static constexpr std::string_view STELLIGKEIT_ZU_LANG = "stelligkeitZuLang";
    static constexpr std::string_view ZAHL_NULL_ENTHAELT_VORZEICHEN = "zahlNullEnthaeltVorzeichen";
    static constexpr std::string_view ZAHL_MIT_VORZEICHEN = "zahlMitVorzeichen";
    static constexpr std::string_view ZAHL_IST_NULL = "zahlIstNull";
    static constexpr std::string_view ZAHL_HAT_DEZIMAL_TRENNER = "zahlHatDezimalTrenner";
    static constexpr std::string_view ZAHL_OHNE_DEZIMAL_TRENNER = "zahlOhneDezimalTrenner";
    static constexpr std::string_view ZAHL_FALSCHE_ANZAHL_NACHKOMMASTELLEN = "zahlFalscheAnzahlNachkommastellen";
    static constexpr std::string_view ZAHL_ZUVIELE_VORKOMMASTELLEN = "zahlZuvieleVorkommastellen";
    static constexpr std::string_view ZAHL_HAT_FUEHRENDE_NULLEN = "zahlHatFuehrendeNullen";
    static constexpr std::string_view ZAHL_ZU_KURZ = "zahlZuKurz";
    static constexpr std::string_view ZAHL_ZU_LANG = "zahlZuLang";
    static constexpr std::string_view ZAHL_ZU_KLEIN = "zahlZuKlein";
    static constexpr std::string_view ZAHL_ZU_GROSS = "zahlZuGross";

    // Texts and lists of values.
    static constexpr std::string_view STRING_FALSCHES_MUSTER = "stringFalschesMuster";
    static constexpr std::string_view STRING_MIT_NEWLINE = "stringMitNewline";
    static constexpr std::string_view STRING_ZU_KURZ = "stringZuKurz";
    static constexpr std::string_view STRING_ZU_LANG = "stringZuLang";

    // Yes and yes/no.
    static constexpr std::string_view FELD_JA_FALSCH = "feldJaFalsch";
    static constexpr std::string_view FELD_JA_NEIN_FALSCH = "feldJaNeinFalsch";

    // Dates and date ranges.
    static constexpr std::string_view DATUM_FORMAT_FALSCH = "datumFormatFalsch";
    static constexpr std::string_view DATUM_FALSCH = "datumFalsch";
    static constexpr std::string_view DATUM_BEREICH_FORMAT_FALSCH = "datumBereichFormatFalsch";
    static constexpr std::string_view DATUM_BEREICH_TRENNER_FEHLT = "datumBereichTrennerFehlt";
    static constexpr std::string_view DATUM_BEREICH_NICHT_GUELTIG = "datumBereichNichtGueltig";
    static constexpr std::string_view DATUM_BEREICH_DATUM_FALSCH = "datumBereichDatumFalsch";
    static constexpr std::string_view DATUM_BEREICH_ANFANG_VOR_1960 = "datumBereichAnfangVor1960";
    static constexpr std::string_view DATUM_BEREICH_ENDE_NACH_VZ_PLUS_EINS = "datumBereichEndeNachVZPlusEins";
    static constexpr std::string_view DATUM_BEREICH_UMFASST_MEHR_ALS_EIN_JAHR = "datumBereichUmfasstMehrAlsEinJahr";
    static constexpr std::string_view DATUM_BEREICH_ENDE_VOR_ANFANG = "datumBereichEndeVorAnfang";

    // Predefined field types.
    static constexpr std::string_view TEST_ID_NUMMER = "testIDNummer";
    static constexpr std::string_view UNGUELTIGE_BIC = "ungueltigeBIC";
    static constexpr std::string_view UNGUELTIGE_BUNDESFINANZAMTSNUMMER = "ungueltigeBundesfinanzamtsnummer";
    static constexpr std::string_view UNGUELTIGE_BUNDESSTEUERNUMMER = "ungueltigeBundessteuernummer";
    static constexpr std::string_view UNGUELTIGES_DATUM_MMJJ = "ungueltigesDatumMMJJ";
    static constexpr std::string_view UNGUELTIGES_DATUM_TTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr std::string_view UNGUELTIGE_EMAIL = "ungueltigeEmail";
    static constexpr std::string_view UNGUELTIGE_IBAN = "ungueltigeIBAN";
    static constexpr std::string_view UNGUELTIGE_ID_NUMMER = "ungueltigeIDNummer";
    // The only key with umlauts, hence the `_l9` literal. Comparisons should use this constant, as
    // the table in fehler_lookup.cpp does, because a plain literal may be encoded in other bytes.
    static constexpr std::string_view UNGUELTIGES_LAENDERKUERZEL = "ungueltigesLänderkürzel"_l9;
    // Goes with the ids 901 to 905; the German key below has its own ids, 1101 to 1103. Mixing the
    // two finds no text.
    static constexpr std::string_view UNGUELTIGE_UST_ID_NR = "ungueltigeUStIDNr";
    static constexpr std::string_view UNGUELTIGE_DEUTSCHE_UST_ID_NR = "ungueltigeDeutscheUStIDNr";
    static constexpr std::string_view UNGUELTIGE_STEUERNUMMER = "ungueltigeSteuernummer";
    static constexpr std::string_view UNGUELTIGE_VERFAHRENSKENNUNG = "ungueltigeVerfahrenskennung";
    static constexpr std::string_view UNGUELTIGE_REGISTRIERUNGSNUMMER = "ungueltigeRegistrierungsnummer";

    // Raised by no check.
    static constexpr std::string_view PFLICHT_FELD_NICHT_VORHANDEN = "pflichtFeldNichtVorhanden";
    static constexpr std::string_view PFLICHT_FELD_PRUEFUNG = "pflichtFeldPruefung";
    static constexpr std::string_view WERT_NUR_LEERZEICHEN = "wertNurLeerzeichen";
};

using FehlerKey = IFormaleFehlerConstants;

/// The numbers of the messages. Those of numbers and amounts, 1 to 45, are picked from a table in format_zahl.cpp.
struct FehlerNummer {
    // Also the value of the unused places in the rows of fehler_lookup.cpp, so no real message may
    // have the number 0.
    static constexpr int KEINE = 0;

    // Shares its text with the number messages 18, 30 and 42, as 47 does with 19, 31 and 43.
    static constexpr int TEXT_ZU_KURZ = 46;
    static constexpr int TEXT_ZU_LANG = 47;
    static constexpr int TEXT_MIT_ZEILENUMBRUCH = 48;
    // The text for 49 offers the values for yes and no, the one for 50 only the value for yes.
    static constexpr int WEDER_JA_NOCH_NEIN = 49;
    static constexpr int NICHT_JA = 50;

    // The texts for 51 and 52 name the required format through `<dateFormat>`; those for the
    // ranges, 63 to 65, use `<timeIntervalFormat>` instead.
    static constexpr int DATUM_UNGUELTIG = 51;
    static constexpr int DATUM_VOR_1900 = 52;
    // 53 and 54 both say that a month is required; they differ in whether "00" or a single "0" was
    // entered.
    static constexpr int MONAT_00_STATT_ANGABE = 53;
    static constexpr int MONAT_0_STATT_ANGABE = 54;
    static constexpr int JAHR_0000_STATT_ANGABE = 55;
    // The text demands "00" for the day once the month is "00": "15.00.2015" is such a case,
    // "00.00.2015" is not.
    static constexpr int TAG_OHNE_MONAT = 56;
    static constexpr int MONAT_0_UNZULAESSIG = 57;
    // The same rule one level up: with the year "0000", both day and month have to be "00".
    static constexpr int TAG_ODER_MONAT_OHNE_JAHR = 58;
    // 59 and 60 are for places where an exact value or "00" would do; 61 and 62 are for those
    // where only "00" is accepted.
    static constexpr int MONAT_0_STATT_ANGABE_ODER_00 = 59;
    static constexpr int TAG_0_STATT_ANGABE_ODER_00 = 60;
    static constexpr int TAG_0_STATT_00 = 61;
    static constexpr int MONAT_0_STATT_00 = 62;

    static constexpr int BEREICH_UNGUELTIG = 63;
    static constexpr int BEREICH_ENDE_VOR_ANFANG = 64;
    static constexpr int BEREICH_VOR_1900 = 65;
    // The texts for 66 to 69 contain no placeholders, not even the field name.
    static constexpr int WIRTSCHAFTSJAHR_VOR_1960 = 66;
    static constexpr int WIRTSCHAFTSJAHR_ENDET_ZU_SPAET = 67;
    static constexpr int WIRTSCHAFTSJAHR_ZU_LANG = 68;
    static constexpr int WIRTSCHAFTSJAHR_ENDE_VOR_ANFANG = 69;
};

// The hundreds stand for the kind of field and the rest for the fault, so 604 is the fourth fault
// of an IBAN. An id is looked up only together with a key.
struct IFeldtypVordefiniertFehlerIds {
    // Gives an empty text in `DefaultFehlerLookup` before the key is looked at.
    static constexpr int KEIN_FEHLER = 0;

    static constexpr int BIC_AUFBAU = 101;
    static constexpr int BIC_LAND = 102;

    static constexpr int BUFA_AUFBAU = 201;
    static constexpr int BUFA_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
    // Not to be confused with `FehlerNummer::DATUM_UNGUELTIG`, which is 51: the lookup by number
    // has no 401. Whether the text asks for MM.JJ or TT.MM.JJ depends on the key, not on this id.
    static constexpr int DATUM_UNGUELTIG = 401;
    static constexpr int EMAIL_UNGUELTIG = 501;

    static constexpr int IBAN_AUFBAU = 601;
    static constexpr int IBAN_LAND = 602;
    static constexpr int IBAN_LANDESAUFBAU = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;

    // These four ids lead to one common text, as do the five for tax numbers from 1001 on.
    static constexpr int IDNR_AUFBAU = 701;
    static constexpr int IDNR_ZIFFERNVERTEILUNG = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;

    static constexpr int LAENDERKUERZEL_UNGUELTIG = 801;

    // By the texts, 5 to 12 characters may follow the country code, and exactly 9 for Germany.
    static constexpr int USTID_AUFBAU = 901;
    static constexpr int USTID_LAENGE_DEUTSCH = 902;
    static constexpr int USTID_ZU_KURZ = 903;
    static constexpr int USTID_ZU_LANG = 904;
    static constexpr int USTID_UNGUELTIG = 905;

    static constexpr int STEUERNUMMER_AUFBAU = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT = 1002;
    static constexpr int STEUERNUMMER_MITTELTEIL = 1003;
    static constexpr int STEUERNUMMER_AUSGESCHLOSSEN = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;

    static constexpr int DEUTSCHE_USTID_LAENGE = 1101;
    static constexpr int DEUTSCHE_USTID_AUFBAU = 1102;
    // Its text is the same as that for 905, though the two have separate rows.
    static constexpr int DEUTSCHE_USTID_PRUEFZIFFER = 1103;

    static constexpr int VERFAHRENSKENNUNG_LAENGE = 1201;
    static constexpr int VERFAHRENSKENNUNG_AUFBAU = 1202;
    static constexpr int VERFAHRENSKENNUNG_PRUEFZIFFER = 1203;

    static constexpr int REGISTRIERUNGSNUMMER_LAENGE = 1301;
    static constexpr int REGISTRIERUNGSNUMMER_AUFBAU = 1302;
    // 1303 and 1304 have the same wording, so the caller can tell them apart by the id but not by
    // the message.
    static constexpr int REGISTRIERUNGSNUMMER_LAND = 1303;
    static constexpr int REGISTRIERUNGSNUMMER_PRUEFZIFFER = 1304;
};

using FehlerId = IFeldtypVordefiniertFehlerIds;

}  // namespace mirdakrules_25_0
