#include "rules/values/qim_string.h"

#include <gmock/gmock.h>

namespace mirdakrules_25_0 {
namespace {

TEST(VergleicheTexte, NothingHoldsForAnEmptyText) {
    EXPECT_TRUE(vergleicheTexte(GLEICH, "a", "a"));
    EXPECT_TRUE(vergleicheTexte(UNGLEICH, "a", "A"));
    EXPECT_FALSE(vergleicheTexte(GLEICH, "", ""));
    EXPECT_FALSE(vergleicheTexte(UNGLEICH, "a", ""));
    EXPECT_FALSE(vergleicheTexte(KLEINER, "", "a"));
}

TEST(VergleicheTexte, RefusesAllOtherOperators) {
    const std::pair<int, const char*> cases[] = {
        {KLEINER, "nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {ABSTAND_UEBER_1, "ToleranzVergleichs mit Stringparametern"},
        {7, "Unbekannter Vergleichsoperator <7>\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&c] { vergleicheTexte(c.first, "a", "b"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(c.second)));
    }
}

}  // namespace
}  // namespace mirdakrules_25_0
