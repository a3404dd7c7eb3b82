#pragma once

// The print variables through which the print classes speak to each other and to the template, and their values.

#include <string_view>

namespace dorv::print2 {

namespace variable {

// Set by the engine.
inline constexpr std::string_view ENGINE_BETRIEBSMODUS = "dorv.betriebsmodus";
/// The base name of the debug fields, and the property that holds the name to export.
inline constexpr std::string_view DEBUG_VARIABLE = "DorvPrintDebugVariable";

// Global, set once by the base fixation.
inline constexpr std::string_view BETRIEBSMODUS = "export.dorvprint.betriebsmodus";
inline constexpr std::string_view IST_SIGNIERT = "export.steuerfall.istSigniert";

// Exports.
inline constexpr std::string_view IST_ERSTE_SEITE_DRUCK = "export.ist_erste_seite_druck";
inline constexpr std::string_view IST_TESTFALL = "export.steuerfall.istTestfall";
inline constexpr std::string_view TESTMERKER = "datensatz.testmerker";
inline constexpr std::string_view DRUCKMODUS = "export.druckmodus";
inline constexpr std::string_view DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
inline constexpr std::string_view HASHCODE = "export.hashcode";
inline constexpr std::string_view UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
inline constexpr std::string_view FUSSTEXT = "export.meta.fusstext";
inline constexpr std::string_view PROGRAMMVERSION = "export.meta.programmversion";
inline constexpr std::string_view COPYRIGHT = "export.meta.copyright";
inline constexpr std::string_view UNTERFALLART = "export.meta.unterfallart";
inline constexpr std::string_view VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";

// Parameters of a fixation.
inline constexpr std::string_view PREFIX_PROGRAMMVERSION = "prefix.programmversion";
inline constexpr std::string_view PREFIX_STEUERNUMMER = "prefix.steuernummer";
inline constexpr std::string_view STPFL_NAME_OPTIONAL = "stpfl.name.optional";
inline constexpr std::string_view STPFL1_NACHNAME = "feldid.stpfl1.nachname";
inline constexpr std::string_view STPFL1_VORNAME = "feldid.stpfl1.vorname";
inline constexpr std::string_view STPFL2_NACHNAME = "feldid.stpfl2.nachname";
inline constexpr std::string_view STPFL2_VORNAME = "feldid.stpfl2.vorname";

}  // namespace variable

inline constexpr char JA[] = "ja";
inline constexpr char NEIN[] = "nein";

inline constexpr char MODUS_CLIENT[] = "client";
inline constexpr char MODUS_SERVER[] = "server";
inline constexpr char MODUS_UNBEKANNT[] = "unbekannt";

}  // namespace dorv::print2
