#pragma once

// The conditions that choose the layout of a field's line: by its code number (Kennzahl), its row (MZI), its
// participant (USB) and whether its subject area (Sachbereich) differs from that of the field before.

#include "comp/dorvqim2/print/expressions/basic_bedingung.h"
#include "comp/dorvqim2/print/print_log.h"

namespace dorv::print2 {

struct Bedingung_hatKennzahl_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatKennzahl_istSachbereichswechsel::evaluate");
        return feldHat(state, {Merkmal::KENNZAHL, Merkmal::SACHBEREICHSWECHSEL});
    }
};

struct Bedingung_hatKennzahl_keinSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate");
        return feldHat(state, {Merkmal::KENNZAHL, Merkmal::KEIN_SACHBEREICHSWECHSEL});
    }
};

struct Bedingung_hatMZI_1 final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatMZI_1::evaluate");
        return feldHat(state, {Merkmal::MZI_1});
    }
};

struct Bedingung_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatMZI_1_istSachbereichswechsel::evaluate");
        return feldHat(state, {Merkmal::MZI_1, Merkmal::SACHBEREICHSWECHSEL});
    }
};

struct Bedingung_hatUSB final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatUSB::evaluate");
        return feldHat(state, {Merkmal::UNTERSACHBEREICH});
    }
};

struct Bedingung_hatUSB_hatKennzahl final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatUSB_hatKennzahl::evaluate");
        return feldHat(state, {Merkmal::KENNZAHL, Merkmal::UNTERSACHBEREICH});
    }
};

struct Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(FormatState* state, const Element*) override {
        const auto trace = traceCall("dorv::print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate");
        return feldHat(state, {Merkmal::MZI_1, Merkmal::SACHBEREICHSWECHSEL, Merkmal::UNTERSACHBEREICH});
    }
};

}  // namespace dorv::print2
