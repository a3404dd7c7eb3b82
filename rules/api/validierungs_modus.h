#pragma once

// What a validation checks, and how the values it is given are presented.
//
//     const ValidierungsModus modus{.regelart = regelart::FEHLER};

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/formats/darstellungs_information.h"

namespace mirdakrules_25_0 {

class IDefdatenSteuernummer;

/// The check kinds. Any other value acts like GESAMT.
namespace pruefungsart {
inline constexpr int NUR_FORMAL = 0;
/// The rules run only if the formal pass found no value error beyond those that it tolerates.
inline constexpr int GESAMT_MIT_ABBRUCH = 1;
inline constexpr int GESAMT = 2;
}  // namespace pruefungsart

/// The rule kinds. Any other value makes the run throw when it comes to the rules.
namespace regelart {
inline constexpr int FEHLER = 0;
/// Formal errors are not reported either.
inline constexpr int HINWEIS = 1;
inline constexpr int ALLE = 2;
}  // namespace regelart

struct ValidierungsModus {
    /// The tax-office data; not owned, may be null.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    DarstellungsInformation darstellungsInformation;
    int pruefungsart = pruefungsart::GESAMT;
    int regelart = regelart::ALLE;
    /// The day that the rules take as today.
    boost::gregorian::date aktuellesDatum = boost::gregorian::day_clock::local_day();
};

/// The defaults. Made at each call, since a process can outlive the day on which it started.
inline ValidierungsModus standardModus() {
    return {};
}

}  // namespace mirdakrules_25_0
