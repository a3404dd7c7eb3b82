#pragma once

// The values of the record header ("Vorsatz") that rules read, and that a block therefore keeps among its fields.

#include <array>
#include <string_view>

namespace dorv::qim2 {

struct VorsatzFeld {
    enum class Art {
        ATTRIBUT,
        ELEMENT,
        /// Not written when it is empty.
        OPTIONALES_ELEMENT,
    };

    /// Its name in the XML, and the last segment of its path.
    std::string_view name;
    Art art = Art::ELEMENT;

    bool operator==(const VorsatzFeld&) const = default;
};

namespace vorsatz {

inline constexpr std::string_view PFAD = "/Vorsatzdat/Vorsatzdaten/";

inline constexpr VorsatzFeld ORD_NR_ART{"ordNrArt", VorsatzFeld::Art::ATTRIBUT};
inline constexpr VorsatzFeld UNTERFALLART{"unterfallart", VorsatzFeld::Art::ATTRIBUT};
inline constexpr VorsatzFeld VORGANG{"vorgang", VorsatzFeld::Art::ATTRIBUT};
inline constexpr VorsatzFeld ST_NR{"StNr", VorsatzFeld::Art::OPTIONALES_ELEMENT};
inline constexpr VorsatzFeld ID{"ID", VorsatzFeld::Art::OPTIONALES_ELEMENT};
inline constexpr VorsatzFeld ID_EHEFRAU{"IDEhefrau", VorsatzFeld::Art::OPTIONALES_ELEMENT};
inline constexpr VorsatzFeld ZEITRAUM{"Zeitraum"};
inline constexpr VorsatzFeld ERSTELLDATUM{"Erstelldatum"};
inline constexpr VorsatzFeld ERSTELLZEIT{"Erstellzeit"};
inline constexpr VorsatzFeld ABS_NAME{"AbsName"};
inline constexpr VorsatzFeld ABS_STR{"AbsStr"};
inline constexpr VorsatzFeld ABS_PLZ{"AbsPlz"};
inline constexpr VorsatzFeld ABS_ORT{"AbsOrt"};

/// In the order in which they are written.
inline constexpr std::array FELDER{ORD_NR_ART,   UNTERFALLART, VORGANG,  ST_NR,   ID,      ID_EHEFRAU, ZEITRAUM,
                                   ERSTELLDATUM, ERSTELLZEIT,  ABS_NAME, ABS_STR, ABS_PLZ, ABS_ORT};

}  // namespace vorsatz

}  // namespace dorv::qim2
