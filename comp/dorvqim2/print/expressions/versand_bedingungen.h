#pragma once

// The conditions that say whom a printout is for, and whether it bears the stamp of its transmission.
//
// The first two are no opposites: on a server both are false, and with an unknown operating mode both can be true.

#include "comp/dorvqim2/print/expressions/basic_bedingung.h"

namespace dorv::print2 {

/// A live printout of a declaration without a signature goes to the tax office.
struct Bedingung_fuerFABestimmt final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element* element) override;
};

struct Bedingung_nichtFuerFABestimmt final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element* element) override;
};

/// The declaration is signed and has been sent.
struct Bedingung_mitSendAuthVersendet final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element* element) override;
};

}  // namespace dorv::print2
