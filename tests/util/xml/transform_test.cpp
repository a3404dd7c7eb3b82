/*
 * Checks that replacing the content of matching elements leaves the rest of the text untouched,
 * byte for byte. It also covers a table with several entries, the positions it records, and the
 * query answered in the same pass.
 */
#include "util/xml/transform.h"

#include <gmock/gmock.h>

#include "util/xml/reader.h"

namespace dorv::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Transform, ReplacesContentAndKeepsAllElse) {
    // The slashes in the comment and the attribute must not pass for the end of an empty tag. A
    // short tag is opened up and keeps its blank, and a match inside replaced content vanishes
    // with it.
    const std::pair<const char*, const char*> cases[] = {
        {"<?xml version='1.0'?>\r\n<!--/--><A> <B a='/'>old</B ></A>\n",
         "<?xml version='1.0'?>\r\n<!--/--><A> <B a='/'>new</B ></A>\n"},
        {"<A><X>1</X><B></B></A>", "<A><X>1</X><B>new</B></A>"},
        {"<A><p:B xmlns:p='urn:p' /><B/></A>", "<A><p:B xmlns:p='urn:p' >new</p:B><B>new</B></A>"},
        {"<A><B>a<B>inner</B>b</B></A>", "<A><B>new</B></A>"},
        {"\uFEFF<B>ä</B>", "\uFEFF<B>new</B>"},
        {"<A>&amp;</A>", "<A>&amp;</A>"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(transformXml(text, "//B", "new"), expected);
    }
    // With nothing to insert, a short tag stays as it is.
    EXPECT_EQ(transformXml("<A><B/><B>old</B></A>", "//B", ""), "<A><B/><B></B></A>");
}

TEST(Transform, TheFirstEntryWinsAndRecordsItsPositions) {
    struct Brackets : ITransformationFunction {
        std::string transform(const std::string& oldContent) override { return '[' + oldContent + ']'; }
    } brackets;
    XmlTransformations table;
    table.addTransformation("/A/B", &brackets);
    const std::size_t second = table.addStaticValue("//B", "x");

    const std::string text = "<A><B>a<c/></B><B/></A>";
    std::string output;
    const XmlQueryResult result = readXml(text.data(), text.size(), XmlQuery("/A/B"), table, output);

    EXPECT_EQ(output, "<A><B>[a<c/>]</B><B>[]</B></A>");
    // Positions are offset and length in the output: "[a<c/>]" starts at 6 and has 7 characters,
    // and the second pair of brackets follows at 20. The later entry records nothing, as the first
    // has taken both elements.
    EXPECT_THAT(table.getPositions("/A/B"), ElementsAre(Pair(6, 7), Pair(20, 2)));
    EXPECT_THAT(table.getPositions(second), IsEmpty());
    EXPECT_THAT(table.getPositions("/unknown"), IsEmpty());
    // The query sees the old content, not the replacement.
    EXPECT_EQ(result.getValue(0), "a");
}

TEST(Transform, AFaultyTextThrows) {
    // The replacement itself succeeds, but the missing end tag must still throw rather than yield
    // a partial text.
    EXPECT_THAT([] { transformXml("<A><B/>", "/A/B", "new"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Fehler beim Transformieren der XML-Daten (XPath: /A/B): Fehler bim")));
}

}  // namespace
}  // namespace dorv::util::xml
