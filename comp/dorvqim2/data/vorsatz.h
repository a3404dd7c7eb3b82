#pragma once

// The values of the record header ("Vorsatz") that rules read, and that a block therefore keeps among its fields.

#include <array>
#include <string_view>

namespace dorv::qim2 {

struct VorsatzFeld {
    /// Its name in the XML, and the last segment of its path.
    std::string_view name;
    /// Whether it is left out of the written payload when it is empty.
    bool optional = false;

    bool operator==(const VorsatzFeld&) const = default;
};

namespace vorsatz {

inline constexpr std::string_view PFAD = "/Vorsatzdat/Vorsatzdaten/";

inline constexpr VorsatzFeld ORD_NR_ART{"ordNrArt"};
inline constexpr VorsatzFeld UNTERFALLART{"unterfallart"};
inline constexpr VorsatzFeld VORGANG{"vorgang"};
inline constexpr VorsatzFeld ST_NR{.name = "StNr", .optional = true};
inline constexpr VorsatzFeld ID{.name = "ID", .optional = true};
inline constexpr VorsatzFeld ID_EHEFRAU{.name = "IDEhefrau", .optional = true};
inline constexpr VorsatzFeld ZEITRAUM{"Zeitraum"};
inline constexpr VorsatzFeld ERSTELLDATUM{"Erstelldatum"};
inline constexpr VorsatzFeld ERSTELLZEIT{"Erstellzeit"};
inline constexpr VorsatzFeld ABS_NAME{"AbsName"};
inline constexpr VorsatzFeld ABS_STR{"AbsStr"};
inline constexpr VorsatzFeld ABS_PLZ{"AbsPlz"};
inline constexpr VorsatzFeld ABS_ORT{"AbsOrt"};

// Both in the order in which they are written.
inline constexpr std::array ATTRIBUTE{ORD_NR_ART, UNTERFALLART, VORGANG};
inline constexpr std::array ELEMENTE{ST_NR,       ID,       ID_EHEFRAU, ZEITRAUM, ERSTELLDATUM,
                                     ERSTELLZEIT, ABS_NAME, ABS_STR,    ABS_PLZ,  ABS_ORT};

}  // namespace vorsatz

}  // namespace dorv::qim2
