#pragma once

// The coded facts about the business on which rules of the main form depend.

#include "talv_2015/rules/language/conditions.h"

namespace dorv_77_2015 {

inline constexpr int KIND_OF_INCOME = 6000603;
inline constexpr char FARMING[] = "1";

/// Its codes "90" and "92" are in none of the groups below.
inline constexpr int LEGAL_FORM = 6000602;

inline Codes soleTraders() {
    return {"11", "12", "13", "14", "15", "16", "19"};
}

inline Codes partnerships() {
    return {"20", "21", "22", "23", "24", "25", "26", "27", "28", "29"};
}

inline Codes corporations() {
    return {"31", "32", "35", "36", "37", "39", "41", "42", "43", "44", "45", "49",
            "51", "59", "61", "71", "72", "73", "74", "79", "81", "82", "83", "91"};
}

}  // namespace dorv_77_2015
