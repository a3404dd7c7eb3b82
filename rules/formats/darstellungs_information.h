#pragma once

// How a caller presents its values, as a table of keys and texts. DarstellungsOptionen is its checked, parsed form.
//
//     info.setWert(DarstellungsInformation::DEZIMAL_TRENNER, ".");

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace mirdakrules_25_0 {

/// What a lookup answers for an absent entry, and what the options keep for a text that is not set.
inline constexpr std::string_view NULL_WERT = "null";

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DarstellungsInformation {
public:
    /// "." or ",".
    static constexpr std::string_view DEZIMAL_TRENNER = "DezimalTrenner";
    static constexpr std::string_view WERT_WAHR = "WertWahr";
    static constexpr std::string_view WERT_FALSCH = "WertFalsch";
    /// At most one character. This key and the next two are given together or not at all.
    static constexpr std::string_view DATUM_TRENNER = "DatumTrenner";
    /// One character.
    static constexpr std::string_view DATUM_BEREICH_TRENNER = "DatumBereichTrenner";
    /// The letters T, M and J in any order.
    static constexpr std::string_view DATUM_REIHENFOLGE = "DatumReihenfolge";
    // Switches, which only a lower-case "j" turns on.
    static constexpr std::string_view DATUM_NULLEN_OPTIONAL = "DatumNullenOptional";
    static constexpr std::string_view KONVERTIERE_ENUMERATIONEN = "KonvertiereEnumerationen";
    static constexpr std::string_view KONVERTIERE_STEUERNUMMER = "KonvertiereSteuernummer";

    /// Values by key and sub-key.
    using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

    /// The last value set wins. Throws std::runtime_error for an empty key.
    void setWert(std::string_view schluessel, std::string_view unterschluessel, std::string_view wert);
    void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, "", wert); }

    /// The value, or NULL_WERT.
    const std::string& getWert(std::string_view schluessel, std::string_view unterschluessel = "") const;
    bool istEingeschaltet(std::string_view schluessel) const { return getWert(schluessel) == "j"; }

    const Eintraege& getEintraege() const { return eintraege_; }
    bool istLeer() const { return eintraege_.empty(); }

private:
    Eintraege eintraege_;
};

}  // namespace mirdakrules_25_0
