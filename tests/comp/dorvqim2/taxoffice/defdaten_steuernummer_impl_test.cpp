/*
 * Checks the object that answers questions about tax numbers with the help of the host's
 * environment. The fixture gives it a test host that returns null for state 0, and the object must
 * still hand out something readable, with empty texts and zero lengths. Addresses come from texts
 * that the host sets by index, and the remaining answers are compared with fixed values. The last
 * test looks at Finanzamtsdaten alone, without a host.
 */
#include "comp/dorvqim2/taxoffice/defdaten_steuernummer_impl.h"

#include <gmock/gmock.h>

#include "host/plugin2/standin/environment.h"

namespace dorv::qim2 {
namespace {

using namespace plugin2::iface;
using testing::ElementsAre;
using testing::IsEmpty;

/// Has no objects for state 0, and an address for office 123.
struct Host : standin::Environment {
    ISteuernummerFormatierung* getSteuernummerFormatierung(int land) override {
        return land == 0 ? nullptr : Environment::getSteuernummerFormatierung(land);
    }
    IPruefziffernverfahren* getPruefziffernverfahren(int land, int amt, int mittelteil) override {
        return land == 0 ? nullptr : Environment::getPruefziffernverfahren(land, amt, mittelteil);
    }
    int getFinanzamtsdaten(const std::string& nummer, IFinanzamtsdaten* out, int) override {
        // The office number is part of the loop condition, so another office gets no text at all.
        // The return value is 1 either way and cannot tell the two apart. Each text names its
        // index, which shows where it ends up.
        for (std::size_t i = 0; nummer == "123" && i < IFinanzamtsdaten::TEXT_COUNT; ++i) {
            out->setText(i, "Text " + std::to_string(i));
        }
        return 1;
    }
};

struct DefdatenSteuernummer : testing::Test {
    // Declared before defdaten, which takes its address and is destroyed first.
    Host host;
    const DefdatenSteuernummerImpl defdaten{&host};
};

TEST_F(DefdatenSteuernummer, CopiesTheLayoutAndTakesNoneAsEmpty) {
    const auto describe = [this](int land) {
        const auto* f = defdaten.getFormatierung(land);
        // Three numbers are always joined, so 2/4/3 can only mean a slash for the first two
        // separators and nothing for the prefix and the third.
        return f->getPraefix() + std::to_string(f->getStellenFinanzamtsteil()) + f->getTrenner1() +
               std::to_string(f->getStellenMittelteil()) + f->getTrenner2() + std::to_string(f->getStellenEndteil()) +
               f->getTrenner3();
    };
    EXPECT_EQ(describe(98), "2/4/3");
    EXPECT_EQ(describe(0), "000");
}

TEST_F(DefdatenSteuernummer, CopiesTheProcedureAndTakesNoneAsEmpty) {
    const auto* verfahren = defdaten.getPruefziffernverfahren(98, 9802, 1234);
    EXPECT_EQ(verfahren->getName(), "2er-Verfahren");
    EXPECT_THAT(verfahren->getFaktoren(), ElementsAre(0, 0, 8, 4, 0, 2, 16, 8, 4, 2, 1, 2));
    EXPECT_THAT(verfahren->getSummanden(), ElementsAre(0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1));

    verfahren = defdaten.getPruefziffernverfahren(0, -1, 0);
    EXPECT_EQ(verfahren->getName(), "");
    EXPECT_THAT(verfahren->getFaktoren(), IsEmpty());
}

TEST_F(DefdatenSteuernummer, TakesTheAddressWhateverTheHostsCode) {
    const auto describe = [this](int amt) {
        const auto* a = defdaten.getFinanzamtAdresse(amt);
        return std::vector{a->getName(), a->getAdresszeile1(), a->getAdresszeile2(), a->getAdresszeile3()};
    };
    // Index 2 is passed over: the name is text 1 and the lines are texts 3 to 5.
    EXPECT_THAT(describe(123), ElementsAre("Text 1", "Text 3", "Text 4", "Text 5"));
    EXPECT_THAT(describe(9198), testing::Each(""));
}

TEST_F(DefdatenSteuernummer, PassesTheOtherAnswersOn) {
    // Key compares just the pattern of the pair and leaves its second half open.
    EXPECT_THAT(defdaten.getAusschlussmuster(99), ElementsAre(testing::Key("99[0-9]{2}0999[0-9]{5}")));
    EXPECT_THAT(defdaten.getAusschlussmuster(98), IsEmpty());
    EXPECT_EQ(defdaten.getEmpfaenger(98), "XB");
    EXPECT_TRUE(defdaten.istBundesfinanzamtsnummerGueltig(9901));
    EXPECT_FALSE(defdaten.istBundesfinanzamtsnummerGueltig(9902));
    EXPECT_FALSE(defdaten.istLaenderkuerzelGueltig("DE"));
}

TEST(Finanzamtsdaten, TheFirstFlagIsSetOnlyWithoutANumber) {
    EXPECT_TRUE(Finanzamtsdaten().getFlag1());
    EXPECT_FALSE(Finanzamtsdaten(9901).getFlag1());
    EXPECT_EQ(Finanzamtsdaten(9901).getText(0), "9901");
}

}  // namespace
}  // namespace dorv::qim2
