#include "rules/values/datumsformat.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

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

/// What the format's pattern makes of a text, read as its groups are meant: a separator is skipped, digits are a
/// number, and anything else at a separator's place is an unknown character. Nothing stands for that.
std::optional<DatumsWerte> patternValues(const std::string& text, const std::string& format) {
    const auto groups = erzeugeDatumsRegex(format).gruppen(text);
    if (!groups) {
        return DatumsWerte();
    }
    const std::string separator = getDatumTrenner(format);
    DatumsWerte values;
    for (const std::string_view group : *groups) {
        if (group == separator) {
            continue;
        }
        if (!group.empty() && std::ranges::all_of(group, [](char c) { return c >= '0' && c <= '9'; })) {
            int value = 0;
            std::from_chars(group.data(), group.data() + group.size(), value);
            values.push_back(static_cast<std::uint16_t>(value));
        } else if (!separator.empty()) {
            return std::nullopt;
        }
    }
    return values;
}

std::optional<DatumsWerte> readerValues(const std::string& text, const std::string& format) {
    try {
        return leseDatumsWerte(text, format);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// Each run of one letter, and each other character on its own.
std::vector<std::string> piecesOf(std::string_view format) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < format.size();) {
        const std::size_t end = istBuchstabe(format[i]) ? format.find_first_not_of(format[i], i) : i + 1;
        pieces.emplace_back(format.substr(i, end - i));
        i = std::min(end, format.size());
    }
    return pieces;
}

/// Every text that takes one of its candidates at each place.
std::vector<std::string> allTexts(const std::vector<std::vector<std::string>>& candidates) {
    std::vector<std::string> texts{""};
    for (const std::vector<std::string>& place : candidates) {
        std::vector<std::string> longer;
        for (const std::string& start : texts) {
            for (const std::string& candidate : place) {
                longer.push_back(start + candidate);
            }
        }
        texts = std::move(longer);
    }
    return texts;
}

/// Texts in the shape of the format. In turn, the place of each run of letters takes every digit run up to one too
/// long, the bounds of days, months and years, signs and blanks, while the other runs take a few. Then every
/// separator's place takes none, another, two, a digit, a letter or a line end, with a few runs between them. Each
/// place may also keep what the format has there, and something may follow the end.
std::vector<std::string> textsFor(const std::string& format) {
    static const std::vector<std::string> RUNS = {
        "",     "0",    "1",    "2",    "3",    "4",     "9",     "00", "01", "09",  "10",  "12",  "13",   "19",
        "20",   "28",   "29",   "30",   "31",   "32",    "39",    "40", "99", "000", "011", "123", "0000", "1399",
        "1400", "1900", "2000", "2016", "9999", "12345", "20160", "+1", "-1", "+01", " 1",  "1 ",  "x1",
    };
    static const std::vector<std::string> SOME_RUNS = {"", "1", "01", "13", "2016"};
    static const std::vector<std::string> FEW_RUNS = {"", "1", "01", "2016"};
    static const std::vector<std::string> SEPARATORS = {"", ".", "-", "/", "..", "0", "x", "\n"};
    static const std::vector<std::string> ENDS = {"", "1", ".", "x"};

    const std::vector<std::string> pieces = piecesOf(format);
    const auto isRun = [&](std::size_t i) { return istBuchstabe(pieces[i].front()); };
    std::vector<std::string> texts;
    const auto add = [&](const auto& candidatesAt, const std::vector<std::string>& ends) {
        std::vector<std::vector<std::string>> candidates;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            candidates.push_back(candidatesAt(i));
            candidates.back().push_back(pieces[i]);
        }
        candidates.push_back(ends);
        std::ranges::move(allTexts(candidates), std::back_inserter(texts));
    };
    for (std::size_t varied = 0; varied < pieces.size(); ++varied) {
        if (isRun(varied)) {
            add([&](std::size_t i) { return !isRun(i)     ? std::vector<std::string>()
                                            : i == varied ? RUNS
                                                          : SOME_RUNS; },
                ENDS);
        }
    }
    add([&](std::size_t i) { return isRun(i) ? FEW_RUNS : SEPARATORS; }, {""});
    return texts;
}

TEST(Datumsformat, TheReaderAgreesWithTheFormatsPattern) {
    EXPECT_EQ(erzeugeDatumsRegex("dd.MM.yyyy").getText(), "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");
    EXPECT_EQ(erzeugeDatumsRegex("dd-MM.yyyy").getText(), "([0-3][0-9])(.)([0-1][0-9])\\.([0-9]{4})");

    // Those of the fields and of their completions, orders that a caller may ask for, other separators and none, days
    // and months of one or two digits side by side, a character beside the separator, and letters for no part.
    const std::string formats[] = {
        "dd.MM.yyyy", "dd.MM.", "dd.MM",      "d.M.yyyy",   "d.M.", "MM.yyyy", "M.yyyy",     "yyyy",
        "ddMMyyyy",   "dMyyyy", "yyyyMd",     "dM",         "Md",   "Myyyy",   "yyyy-MM-dd", "M/d/yyyy",
        "dd MM yyyy", "MM.yy",  "dd.MM-yyyy", "dd-MM.yyyy", "dd",   "d",       "M",
    };
    for (const std::string& format : formats) {
        for (const std::string& text : textsFor(format)) {
            ASSERT_EQ(readerValues(text, format), patternValues(text, format)) << '"' << text << "\" under " << format;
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
