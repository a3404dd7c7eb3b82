#pragma once

// The top-level forms that have rules.

namespace dorv_77_2015 {

struct Form {
    const char* key;
    /// What the names of its rules have in front of the id.
    const char* rulePrefix;
    bool perParticipant;
};

inline constexpr Form VORSATZDAT{"Vorsatzdat", "Vorsatzdaten_", false};
inline constexpr Form TALV{"TALV", "Talv_", false};
inline constexpr Form AVTALV{"AVTALV", "Talv_", false};
inline constexpr Form SZE{"SZE", "Talv_", false};
inline constexpr Form SE{"SE", "SE_", true};
inline constexpr Form AVSE{"AVSE", "AVSE_", true};
inline constexpr Form ER{"ER", "ER_", true};

/// The running number of every form: the business, or a participant, files each at most once.
inline constexpr int ONLY_INSTANCE = 1;
/// In place of a participant, a running number or a row.
inline constexpr int ANY_INDEX = 0;

}  // namespace dorv_77_2015
