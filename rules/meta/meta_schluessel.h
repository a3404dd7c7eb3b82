/*
 * Fixes the spelling of the property keys in one place and declares, for each kind of entity,
 * access to the set of keys it accepts. The constants are character arrays, which convert to
 * std::string for those sets and to std::string_view for lookups such as getWert. Being inline,
 * each is one object in the whole program. Some serve several kinds of entity, so changing a text
 * affects all of them.
 */
#pragma once

// The keys by which meta entities are asked for their properties, and the keys that each kind of entity accepts.
// Keys are compared exactly.

#include <set>
#include <string>

namespace mirdakrules_25_0 {

// Every entity
inline constexpr char KEY_Name[] = "Name";
// Accepted by containers, fields and rules, but not by the data type or by mappings. A rule takes
// the value from the path in its description.
inline constexpr char KEY_PfadName[] = "PfadName";

// Containers
inline constexpr char KEY_ContainerListe[] = "ContainerListe";
inline constexpr char KEY_RegelListe[] = "RegelListe";
inline constexpr char KEY_FelderListe[] = "FelderListe";
inline constexpr char KEY_MaxIndex[] = "MaxIndex";
inline constexpr char KEY_MaxUSB[] = "MaxUSB";
// Accepted by containers only. The data type has a separate key, KEY_UsbIndexFelderNamen.
inline constexpr char KEY_USBIndexFeld[] = "USBIndexFeld";

// Fields
inline constexpr char KEY_MaxZeile[] = "MaxZeile";
inline constexpr char KEY_KZ[] = "KZ";
inline constexpr char KEY_SB[] = "SB";
inline constexpr char KEY_DezimalTrenner[] = "DezimalTrenner";
inline constexpr char KEY_FormatKennzeichen[] = "FormatKennzeichen";
// The identifiers in the mandatory-field checks carry this name, whereas the reference patterns of
// a rule are named by path. The two must not be mixed when names are compared.
inline constexpr char KEY_UniqueName[] = "UniqueName";
inline constexpr char KEY_Sonderdruck[] = "Sonderdruck";
inline constexpr char KEY_EingefuegtKennzeichen[] = "EingefuegtKennzeichen";
inline constexpr char KEY_ErsteSeiteFeld[] = "ErsteSeiteFeld";
inline constexpr char KEY_Pflichtfeld[] = "Pflichtfeld";
// Has three uses: as a key of a field, as a key of the data type, and as the kind under which
// PflichtPruefung asks the model for the local rules of one form.
inline constexpr char KEY_VordruckPflichtfeld[] = "VordruckPflichtfeld";
inline constexpr char KEY_VordruckZeilennummer[] = "VordruckZeilennummer";
inline constexpr char KEY_PfadeUndMaxIndices[] = "PfadeUndMaxIndices";
inline constexpr char KEY_DruckText[] = "DruckText";
inline constexpr char KEY_OberflaechenText[] = "OberflaechenText";
inline constexpr char KEY_Validierung[] = "Validierung";
inline constexpr char KEY_WertZuordnung[] = "WertZuordnung";
// Not in the set of accepted field keys.
inline constexpr char KEY_WertTransformation[] = "WertTransformation";
inline constexpr char KEY_GlobalesFeld[] = "GlobalesFeld";
inline constexpr char KEY_NutzdatenFeld[] = "NutzdatenFeld";

// Fields, answered by their format
inline constexpr char KEY_MinLaenge[] = "MinLaenge";
inline constexpr char KEY_MaxLaenge[] = "MaxLaenge";
inline constexpr char KEY_Feldtyp[] = "Feldtyp";
inline constexpr char KEY_Muster[] = "Muster";
// Accepted by fields and by rules. A rule sets it from its own description, independently of the
// text of its error field.
inline constexpr char KEY_Fehlertext[] = "Fehlertext";
inline constexpr char KEY_Zeilenumbruch[] = "Zeilenumbruch";
inline constexpr char KEY_Nachkommastellen[] = "Nachkommastellen";
inline constexpr char KEY_MaxNachkommastellen[] = "MaxNachkommastellen";
inline constexpr char KEY_Vorzeichen[] = "Vorzeichen";
inline constexpr char KEY_Vorkommastellen[] = "Vorkommastellen";
inline constexpr char KEY_NullErlaubt[] = "NullErlaubt";
inline constexpr char KEY_FuehrendeNullen[] = "FuehrendeNullen";
inline constexpr char KEY_Format[] = "Format";
// Not in the set of accepted field keys.
inline constexpr char KEY_Zusatzpruefung[] = "Zusatzpruefung";
inline constexpr char KEY_WertWahr[] = "WertWahr";
inline constexpr char KEY_WertFalsch[] = "WertFalsch";
inline constexpr char KEY_EnumerationWerte[] = "EnumerationWerte";
inline constexpr char KEY_EnumerationOberflaechenwerte[] = "EnumerationOberflaechenwerte";
inline constexpr char KEY_TeilBekanntArt[] = "TeilBekanntArt";

// Rules
inline constexpr char KEY_Fehlercode[] = "Fehlercode";
inline constexpr char KEY_Regelart[] = "Regelart";
// For a rule, the value is a map from group name to the fields of that group.
inline constexpr char KEY_RefFelder[] = "RefFelder";
// Held as a pointer to the interface IMetaFeld, not to MetaFeld. A reader that unpacks the
// boost::any must name exactly that type.
inline constexpr char KEY_Fehlerfeld[] = "Fehlerfeld";
// Works only through getWertParams with exactly one parameter. It is not in the set of accepted
// rule keys, so getWert is not the way to ask for it.
inline constexpr char KEY_ReferenzierteFeldIdentifier[] = "ReferenzierteFeldIdentifier";

// The data type. Its "Dezimaltrenner" is another key than the "DezimalTrenner" of a field.
inline constexpr char KEY_Datenart[] = "Datenart";
inline constexpr char KEY_LangName[] = "LangName";
inline constexpr char KEY_VZ[] = "VZ";
inline constexpr char KEY_AppVersion[] = "AppVersion";
inline constexpr char KEY_VZZahl[] = "VZZahl";
inline constexpr char KEY_VZFuerDatumsErgaenzung[] = "VZFuerDatumsErgaenzung";
inline constexpr char KEY_Anwendung[] = "Anwendung";
inline constexpr char KEY_Version[] = "Version";
inline constexpr char KEY_MRVersion[] = "MRVersion";
inline constexpr char KEY_BranchUrsprung[] = "BranchUrsprung";
inline constexpr char KEY_Dezimaltrenner[] = "Dezimaltrenner";
inline constexpr char KEY_Felder[] = "Felder";
inline constexpr char KEY_VZbasiert[] = "VZbasiert";
inline constexpr char KEY_MetaContainer[] = "MetaContainer";
inline constexpr char KEY_ApplikationsBedingungen[] = "ApplikationsBedingungen";
inline constexpr char KEY_MetaFeld[] = "MetaFeld";
// The constant's name and its text differ: whoever passes a literal must write
// "MetaFeldEindeutig". The key is not in the set of the data type.
inline constexpr char KEY_MetaFeldUnique[] = "MetaFeldEindeutig";
inline constexpr char KEY_MetaRegel[] = "MetaRegel";
inline constexpr char KEY_MaxAnzahlUSB[] = "MaxAnzahlUSB";
inline constexpr char KEY_MRServletname[] = "MRServletname";
inline constexpr char KEY_MRHostname[] = "MRHostname";
// The underscore is part of the text, so a spelling without it is another key.
inline constexpr char KEY_Feldnamen_Eindeutig[] = "Feldnamen_Eindeutig";
inline constexpr char KEY_MitOberflaeche[] = "MitOberflaeche";
inline constexpr char KEY_Teilgenerierung[] = "Teilgenerierung";
// PflichtPruefung reads the rules of this kind in both directions: from conditions to supplements
// when it checks a set, and from supplements to conditions when it computes the mandatory fields.
inline constexpr char KEY_AdditivPflichtfeld[] = "AdditivPflichtfeld";
// Rules of this kind apply only where all their conditions are covered. One without supplements
// stands on its own and fulfils a check directly.
inline constexpr char KEY_AdditivPflichtmenge[] = "AdditivPflichtmenge";
// Rules of this kind hold for one form and need all their conditions, whereas for
// KEY_VordruckPflichtfeld one touched condition is enough.
inline constexpr char KEY_VordruckPflichtmenge[] = "VordruckPflichtmenge";
// Differs from "Pflichtfeld" in the capital F as well as in the ending. Both are accepted by the
// data type, as two separate keys.
inline constexpr char KEY_PflichtFelder[] = "PflichtFelder";
inline constexpr char KEY_PflichtmengenPruefung[] = "PflichtmengenPruefung";
inline constexpr char KEY_Jahressteuer[] = "Jahressteuer";
inline constexpr char KEY_UsbIndexFelderNamen[] = "UsbIndexFelderNamen";

// The data type, for data transfer
inline constexpr char KEY_ZuordnungReferenzierteQuellfelder[] = "ZuordnungReferenzierteQuellfelder";
inline constexpr char KEY_QuellDatenarten[] = "QuellDatenarten";
inline constexpr char KEY_ZielDatenart[] = "ZielDatenart";
inline constexpr char KEY_ZuordnungEinfuelldaten[] = "ZuordnungEinfuelldaten";
inline constexpr char KEY_ZuordnungBenoetigteZielFelder[] = "ZuordnungBenoetigteZielFelder";
inline constexpr char KEY_EinfuelldatenAusVorjahr[] = "EinfuelldatenAusVorjahr";
inline constexpr char KEY_DatenuebernahmeInnerhalbVonVZ[] = "DatenuebernahmeInnerhalbVonVZ";

// Mappings
inline constexpr char KEY_Quelleinheit[] = "Quelleinheit";
inline constexpr char KEY_Zieleinheit[] = "Zieleinheit";
inline constexpr char KEY_BenutzerEntscheidet[] = "BenutzerEntscheidet";
inline constexpr char KEY_GruppenIDFuerNaechsteFreie[] = "GruppenIDFuerNaechsteFreie";

// These references stay valid until the program ends. Since a set is built on first use, the
// functions can also be called while static objects of other source files are being initialised.
const std::set<std::string>& getContainerSchluessel();
const std::set<std::string>& getFeldSchluessel();
const std::set<std::string>& getRegelSchluessel();
const std::set<std::string>& getDatenartSchluessel();
const std::set<std::string>& getZuordnungSchluessel();

}  // namespace mirdakrules_25_0
