/*
 * Checks how bildeNamenskuerzel shortens a company name to a code of the requested length after
 * dropping stop words such as legal forms.
 */
#include "comp/dorvqim2/steps/namenskuerzel.h"

#include <gtest/gtest.h>

#include "util/latin9.h"

namespace dorv::qim2 {
namespace {

TEST(Namenskuerzel, TakesConsonantsThenVowelsFromTheEndThenX) {
    const std::pair<const char*, const char*> cases[] = {
        {"Beratung", "BRTN"},
        {"Maure", "MREU"},
        {"Bo 7", "BOXX"},
        {"", "XXXX"},
        {"Firma Dr. - GmbH & Co KG", "XXXX"},
        {"Schmidt", "YMDT"},
        {"S.-C H ulz", "YLZU"},
        {"Wagner", "WNRE"},            // without "AG"
        {"Hausgemeinschaft", "HSUA"},  // the shorter stop word comes first
        {"Fonds Li", "LIXX"},          // the longer one comes first
        {"Li & SÖHNE"_l9, "LIXX"},
        {"Li & Söhne"_l9, "LSHN"},
    };
    // Maure gives the consonants M and R, then the vowels from the end, E and U. In Schmidt, SCH
    // counts as Y. The lower-case ö keeps Söhne from matching its stop word.
    for (const auto& [name, kuerzel] : cases) {
        EXPECT_EQ(bildeNamenskuerzel(name, 4), kuerzel) << name;
    }
    EXPECT_EQ(bildeNamenskuerzel("Beratung", 0), "");
}

}  // namespace
}  // namespace dorv::qim2
