#include "rules/values/qim_rational_number.h"

#include <gmock/gmock.h>

namespace mirdakrules_25_0 {
namespace {

using enum Wahrheitswert;
using testing::PrintToString;

/// A number followed by its flags: ">" it can grow, "<" it can shrink, "x" it is not relevant.
QIMRationalNumber n(std::string_view text) {
    const auto has = [text](char flag) { return text.find(flag) != std::string_view::npos; };
    return {RationalNumber(text), has('x'), has('>'), has('<')};
}

TEST(QIMRationalNumber, PrintsValueAndFlags) {
    EXPECT_EQ(PrintToString(n("12,5>")),
              "[zahl: 25/2;nichtPruefungsrelevant: 0;kannGroesserWerden: 1;kannKleinerWerden: 0]");
}

TEST(QIMRationalNumber, OperationsCarryTheDirectionOfUncertainty) {
    const std::pair<QIMRationalNumber, const char*> cases[] = {
        {QIMRationalNumber(QIMString("1,5")), "1.5"},
        {QIMRationalNumber(QIMString("7", true, false)), "0<>"},
        {QIMRationalNumber(QIMString("7", false, true)), "0x"},
        {n("1>") + n("2x"), "3>x"},
        {n("5") - n("0>"), "5<"},
        {n("5<") - n("1<"), "4<>"},
        {n("5") * n("0>"), "0>"},
        {n("-5") * n("2>"), "-10<"},
        {n("2<") * n("-5"), "-10>"},
        {n("0<") * n("0<"), "0>"},
        {n("0>") * n("0<"), "0<"},
        {n("0") * n("3<>"), "0"},
        {n("6") / n("2>"), "3<"},
        {n("6") / n("2<"), "3<>"},
        {n("6") / n("-2<"), "-3>"},
        {n("6") / n("-2>x"), "-3<>x"},
        {n("-2<").abs(), "2>"},
        {n("-2>").abs(), "2<>"},
        {n("0<>").abs(), "0>"},
        {n("1<").max(n("3")), "3"},
        {n("1>").max(n("3")), "3>"},
        {n("2<").max(n("2")), "2"},
        {n("1>").min(n("3<")), "1<>"},
        {n("2>").min(n("2")), "2"},
        {n("-2.1>x").runde(0), "-3>x"},
        {n("2.1<").rundeAuf(0), "3<"},
        {n("2.45").rundeKaufmaennisch(1), "2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintToString(c.first), PrintToString(n(c.second))) << "case " << &c - cases;
    }
}

TEST(QIMRationalNumber, AnInvalidResultHasNoFlags) {
    const QIMRationalNumber flagged = n("1<>x");
    for (const QIMRationalNumber& result : {flagged / n("0"), flagged + ZAHL_UNGUELTIG, ZAHL_UNGUELTIG.max(flagged),
                                            ZAHL_UNGUELTIG.min(flagged), ZAHL_UNGUELTIG.runde(-1)}) {
        EXPECT_EQ(PrintToString(result), PrintToString(ZAHL_UNGUELTIG));
    }
}

TEST(VergleicheWerte, IsUncertainIfTheOperandsCanMoveTowardEachOther) {
    const struct {
        const char* a;
        int op;
        const char* b;
        Wahrheitswert expected;
    } cases[] = {
        {"0<>", KLEINER, "5", UNSICHER},
        {"0<>", GROESSER, "5", FALSCH},
        {"0<", KLEINER, "5>", WAHR},
        {"5", KLEINER, "5", FALSCH},
        {"5", KLEINER_GLEICH, "5<", UNSICHER},
        {"5<", KLEINER_GLEICH, "5", WAHR},
        {"6", GROESSER, "5>", UNSICHER},
        {"5>", GROESSER_GLEICH, "5<", WAHR},
        {"3", GLEICH, "3", WAHR},
        {"3", GLEICH, "3<", UNSICHER},
        {"3<>", UNGLEICH, "3", FALSCH},
        {"4>", UNGLEICH, "3", WAHR},
        {"4<", UNGLEICH, "3", UNSICHER},
        {"100", ABSTAND_UEBER_10, "111<", UNSICHER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vergleicheWerte(c.op, n(c.a), n(c.b)), c.expected) << c.a << " op " << c.op << " " << c.b;
    }
}

TEST(VergleicheWerte, AToleranceMustBeExceeded) {
    for (const auto& [op, distance] : {std::pair(8, "10"), {9, "5"}, {10, "2"}, {11, "1"}}) {
        EXPECT_EQ(vergleicheWerte(op, n("0"), n(distance)), FALSCH) << op;
        EXPECT_EQ(vergleicheWerte(op, n("-0,01"), n(distance)), WAHR) << op;
        EXPECT_EQ(vergleicheWerte(op, n(distance), n("-0,01")), WAHR) << op;
    }
    // The distance need not fit 64 bits.
    const QIMRationalNumber largest(INT64_MAX);
    EXPECT_EQ(vergleicheWerte(ABSTAND_UEBER_10, largest, QIMRationalNumber(-INT64_MAX)), WAHR);
    EXPECT_EQ(vergleicheWerte(ABSTAND_UEBER_1, n("-0,5"), largest), WAHR);
}

TEST(VergleicheWerte, NothingHoldsForAnInvalidOrIrrelevantOperand) {
    for (int op = 0; op <= 12; ++op) {
        for (const QIMRationalNumber& operand : {ZAHL_UNGUELTIG, ZAHL_NICHT_PRUEFUNGSRELEVANT}) {
            for (const char* other : {"0", "20"}) {
                EXPECT_EQ(vergleicheWerte(op, operand, n(other)), FALSCH);
                EXPECT_EQ(vergleicheWerte(op, n(other), operand), FALSCH);
            }
        }
    }
}

TEST(VergleicheWerte, RefusesAnUnknownOperator) {
    EXPECT_THAT([] { vergleicheWerte(6, n("1"), n("1")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>")));
}

}  // namespace
}  // namespace mirdakrules_25_0
