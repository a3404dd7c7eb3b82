#include "rules/values/datumsformat.h"

#include <gmock/gmock.h>

#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

using boost::gregorian::date;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Datumsformat, ConvertsTextsThatFit) {
    const std::pair<DatumMitFormat, date> cases[] = {
        {{"29.02.2016", "dd.MM.yyyy"}, {2016, 2, 29}}, {{"29.02.2000", "dd.MM.yyyy"}, {2000, 2, 29}},
        {{"1.2.2015", "d.M.yyyy"}, {2015, 2, 1}},      {{"2015-03-07", "yyyy-MM-dd"}, {2015, 3, 7}},
        {{"1232015", "dMyyyy"}, {2015, 3, 12}},        {{"28.02.", "dd.MM."}, {1970, 2, 28}},
        {{"12/2015", "MM/yyyy"}, {2015, 12, 1}},       {{"1400", "yyyy"}, {1400, 1, 1}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(pruefeDatumsformat(text)) << text.getWert();
        EXPECT_TRUE(konvertiereDatumGeprueft(text) == expected) << text.getWert();
    }
}

TEST(Datumsformat, ATextOfAnotherShapeHasNoParts) {
    for (const std::string text :
         {"", "1.2.2015", "40.01.2015", "01.20.2015", "01.02.15", "01.02.2015 ", "0110212015"}) {
        const DatumMitFormat datum(text, "dd.MM.yyyy");
        EXPECT_FALSE(pruefeDatumsformat(datum)) << text;
        EXPECT_TRUE(konvertiereDatum(datum) == date(1970, 1, 1)) << text;
        EXPECT_THAT([&] { konvertiereDatumGeprueft(datum); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("\"datumPartsList\"")));
    }
}

TEST(Datumsformat, AWrongSeparatorFailsTheCheckAndMakesTheConversionsThrow) {
    const DatumMitFormat datum("01-02-2015", "dd.MM.yyyy");
    EXPECT_FALSE(pruefeDatumsformat(datum));
    EXPECT_THAT([&] { konvertiereDatum(datum); }, ThrowsMessage<std::runtime_error>(HasSubstr("Unbekanntes Zeichen")));
    EXPECT_THAT([&] { konvertiereDatumGeprueft(datum); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Unbekanntes Zeichen")));
}

TEST(Datumsformat, TheConversionsRefuseWhatIsNotInTheCalendar) {
    const DatumMitFormat cases[] = {
        {"29.02.1900", "dd.MM.yyyy"}, {"31.04.2015", "dd.MM.yyyy"}, {"00.01.2015", "dd.MM.yyyy"},
        {"13.2015", "MM.yyyy"},       {"29.02", "dd.MM"},           {"1399", "yyyy"},
    };
    for (const DatumMitFormat& datum : cases) {
        EXPECT_TRUE(pruefeDatumsformat(datum)) << datum.getWert();
        EXPECT_THROW(konvertiereDatum(datum), std::out_of_range) << datum.getWert();
        EXPECT_THAT([&] { konvertiereDatumGeprueft(datum); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Die einzelnen Werte")));
    }
    for (const int monat : {0, 13, int{DATUMSTEIL_FEHLT}}) {
        EXPECT_FALSE(istGueltigerTag(1, monat, 2015));
    }
}

TEST(Datumsformat, TheReaderAgreesWithTheFormatsPattern) {
    EXPECT_EQ(erzeugeDatumsRegex("dd.MM.yyyy").getText(), "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");

    std::vector<std::string> texts{""};
    for (std::size_t i = 0; texts[i].size() < 6; ++i) {
        for (const char c : {'1', '2', '4', '.'}) {
            texts.push_back(texts[i] + c);
        }
    }
    for (const char* format : {"d.M.", "dd.MM", "dM", "Myyyy"}) {
        for (const std::string& text : texts) {
            const auto groups = erzeugeDatumsRegex(format).gruppen(text);
            DatumsWerte expected;
            for (const std::string_view group : groups.value_or(std::vector<std::string_view>())) {
                if (group != ".") {
                    expected.push_back(parseInt(group));
                }
            }
            ASSERT_EQ(leseDatumsWerte(text, format), expected) << text << " under " << format;
        }
    }
}

TEST(Datumsformat, WritesDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"d.M.yyyy", "07.03.2015"}, {"MM/yyyy", "03/2015"}, {"yyyyMMdd", "20150307"},
        {"dd.MM.", "07.03."},       {"-y", "7-3-2015"},
    };
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(formatiereDatum({2015, 3, 7}, format), text);
    }
}

TEST(DatumMitFormat, CompletesMissingParts) {
    using Completion = void (*)(DatumMitFormat&);
    const Completion year = [](DatumMitFormat& d) { d.ergaenzeJahr(2015); };
    const Completion separator = [](DatumMitFormat& d) { d.gleicheSchlusstrennerAn(); };
    const Completion start = [](DatumMitFormat& d) { d.ergaenzeTagUndMonat(BEREICH_ANFANG); };
    const Completion end = [](DatumMitFormat& d) { d.ergaenzeTagUndMonat(BEREICH_ENDE); };
    const std::tuple<DatumMitFormat, Completion, std::string> cases[] = {
        {{"01.02", "dd.MM"}, year, "01.02.2015 dd.MM.yyyy"},
        {{"01.02.", "dd.MM."}, year, "01.02.2015 dd.MM.yyyy"},
        {{"0102", "ddMM"}, year, "01022015 ddMMyyyy"},
        {{"02.99", "MM.yy"}, year, "02.99 MM.yy"},
        {{"1.2.", "d.M"}, separator, "1.2. d.M."},
        {{"1.2", "d.M."}, separator, "1.2. d.M."},
        {{"1.2", "d.M"}, separator, "1.2 d.M"},
        {{"2015", "yyyy"}, start, "01012015 ddMMyyyy"},
        {{"2015", "yyyy"}, end, "31122015 ddMMyyyy"},
        {{"02.2016", "MM.yyyy"}, end, "29.02.2016 dd.MM.yyyy"},
    };
    for (auto [datum, complete, expected] : cases) {
        complete(datum);
        EXPECT_EQ(datum.getWert() + " " + datum.getFormat(), expected);
    }
}

}  // namespace
}  // namespace mirdakrules_25_0
