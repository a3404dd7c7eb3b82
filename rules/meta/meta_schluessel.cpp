/*
 * Holds one set of accepted keys for each of five kinds of entity. Each set is a function-local
 * static: the first call builds it, the language makes sure that this happens once even with
 * several threads, and later calls return the same object. Its address may therefore be kept, as
 * MetaRegel does when it sets up its MetaEntity.
 */
#include "rules/meta/meta_schluessel.h"

namespace mirdakrules_25_0 {

// A key without a constant is accepted and never has a value.

const std::set<std::string>& getContainerSchluessel() {
    // clang-format off
    static const std::set<std::string> schluessel{
        KEY_Name, KEY_PfadName, KEY_ContainerListe, KEY_RegelListe, KEY_FelderListe, KEY_MaxIndex, KEY_MaxUSB,
        KEY_USBIndexFeld,
    };
    // clang-format on
    return schluessel;
}

// A constant in the header does not by itself make a key accepted: KEY_WertTransformation and
// KEY_Zusatzpruefung are not members here.
const std::set<std::string>& getFeldSchluessel() {
    // clang-format off
    static const std::set<std::string> schluessel{
        KEY_Name, KEY_PfadName, KEY_MaxZeile, KEY_MaxLaenge, KEY_MinLaenge, KEY_Feldtyp, KEY_Muster, KEY_Fehlertext,
        KEY_Zeilenumbruch, KEY_Vorzeichen, KEY_Nachkommastellen, KEY_MaxNachkommastellen, KEY_Vorkommastellen,
        KEY_NullErlaubt, KEY_FuehrendeNullen, KEY_Format, KEY_KZ, KEY_SB, KEY_WertWahr, KEY_WertFalsch,
        KEY_EnumerationWerte, KEY_DezimalTrenner, KEY_FormatKennzeichen, KEY_UniqueName, KEY_Sonderdruck,
        KEY_EingefuegtKennzeichen, KEY_ErsteSeiteFeld, KEY_Pflichtfeld, KEY_VordruckPflichtfeld,
        "EnumerationFreitextBezeichnung", KEY_VordruckZeilennummer, KEY_PfadeUndMaxIndices,
        KEY_EnumerationOberflaechenwerte, KEY_DruckText, KEY_OberflaechenText, KEY_TeilBekanntArt, "InterneNr",
        KEY_Validierung, KEY_WertZuordnung, KEY_GlobalesFeld, KEY_NutzdatenFeld,
    };
    // clang-format on
    return schluessel;
}

// KEY_ReferenzierteFeldIdentifier is not a member. It needs a parameter, and
// MetaRegel::getWertParams answers it without consulting this set.
const std::set<std::string>& getRegelSchluessel() {
    // clang-format off
    static const std::set<std::string> schluessel{
        "Container", KEY_Name, KEY_PfadName, KEY_Fehlercode, KEY_Fehlertext, KEY_Regelart, "RefVordrucke",
        KEY_RefFelder, "RefIdentifier", KEY_Fehlerfeld,
    };
    // clang-format on
    return schluessel;
}

// KEY_Name and KEY_PfadName are not members here. KEY_Pflichtfeld and KEY_VordruckPflichtfeld are
// accepted for a field as well, so the same text can be asked of both kinds of entity.
const std::set<std::string>& getDatenartSchluessel() {
    // clang-format off
    static const std::set<std::string> schluessel{
        KEY_Datenart, KEY_LangName, KEY_VZ, KEY_AppVersion, KEY_VZZahl, KEY_VZFuerDatumsErgaenzung, KEY_Anwendung,
        KEY_Version, KEY_MRVersion, KEY_BranchUrsprung, KEY_Dezimaltrenner, KEY_Felder, "FeldMap", KEY_VZbasiert,
        KEY_MetaContainer, KEY_ContainerListe, KEY_ApplikationsBedingungen, KEY_MetaFeld, KEY_MetaRegel,
        KEY_MaxAnzahlUSB, KEY_MRServletname, KEY_MRHostname, KEY_Feldnamen_Eindeutig, KEY_MitOberflaeche,
        KEY_Teilgenerierung, KEY_AdditivPflichtfeld, KEY_AdditivPflichtmenge, KEY_VordruckPflichtfeld,
        KEY_VordruckPflichtmenge, KEY_Pflichtfeld, KEY_PflichtFelder, "Pflichtmenge", KEY_PflichtmengenPruefung,
        KEY_Jahressteuer, "UseUsbIndexFelder", KEY_UsbIndexFelderNamen, KEY_ZuordnungReferenzierteQuellfelder,
        KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten, KEY_ZuordnungBenoetigteZielFelder,
        KEY_EinfuelldatenAusVorjahr, KEY_DatenuebernahmeInnerhalbVonVZ,
    };
    // clang-format on
    return schluessel;
}

// As with the data type, neither KEY_Name nor KEY_PfadName is accepted for a mapping.
const std::set<std::string>& getZuordnungSchluessel() {
    // clang-format off
    static const std::set<std::string> schluessel{
        KEY_Quelleinheit, KEY_Zieleinheit, KEY_BenutzerEntscheidet, KEY_GruppenIDFuerNaechsteFreie,
    };
    // clang-format on
    return schluessel;
}

}  // namespace mirdakrules_25_0
