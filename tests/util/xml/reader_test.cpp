/*
 * Checks what a query collects from an XML text, where reading stops and how failures are
 * reported. Calls to readXml put an error code and message into the result and keep the matches
 * found so far, whereas readXmlValue and readXmlSource throw. A value is decoded, while a source
 * or span is the text as it stands in the document. Several tests run the same text with and
 * without an expected encoding, and both ways must agree.
 */
#include "util/xml/reader.h"

#include <typeinfo>

#include <gmock/gmock.h>

#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/transform.h"
#include "util/xml/value_decoder.h"

namespace dorv::util::xml {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::ThrowsMessage;

XmlQueryResult read(std::string_view text, const XmlQuery& query, std::string_view encoding = {},
                    std::string_view stopPath = {}) {
    return readXml(text.data(), text.size(), query, stopPath, nullptr, encoding);
}

// Sub-queries are numbered in the order in which they are added: "C" is 0 and "@id" is 1. The
// results can be asked for by number or by path.
XmlQuery groupQuery(std::int32_t maxGroups) {
    XmlQuery group("/A[1]/B", maxGroups);
    group.addSubQuery({"C", XmlQuery::UNLIMITED});
    group.addSubQuery({"@id", 1});
    return XmlQuery::rootAround(group);
}

// The "C" between the groups belongs to no "B" and must not turn up in one. The second "B" is
// empty but still counts as a group.
constexpr std::string_view GROUPS =
    "<p:A xmlns:p='urn:p'><B id='1'><C>a</C><p:C>b</p:C></B><C>outside</C><B/><B id='3'><C>c</C></B></p:A>";

TEST(XmlReader, AnswersSubQueriesPerMatch) {
    const XmlQueryResult result = read(GROUPS, groupQuery(XmlQuery::UNLIMITED));
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(result.getNamespacePrefix("urn:p"), "p");
    const auto groups = result.getResults("/A[1]/B");
    ASSERT_EQ(groups.size(), 3);
    EXPECT_THAT(groups[0].getValues(0), ElementsAre("a", "b"));
    EXPECT_EQ(groups[0].getValue("@id"), "1");
    EXPECT_FALSE(groups[1].hasResults(0) || groups[1].hasResults("@id"));
    EXPECT_EQ(groups[2].getValue("C") + groups[2].getValue(1), "c3");
}

TEST(XmlReader, RecordsNothingBeyondTheLimit) {
    const XmlQueryResult result = read(GROUPS, groupQuery(1));
    // The limit counts groups only: the one group that is kept still has both of its "C" values.
    EXPECT_EQ(result.getResults(0).size(), 1);
    EXPECT_THAT(result.getResult(0).getValues("C"), ElementsAre("a", "b"));
}

TEST(XmlReader, UnknownSubQueriesHaveNoMatches) {
    const XmlQueryResult result = read(GROUPS, XmlQuery("//C"));
    // Names match without their prefix, so "p:C" is counted along with the three plain ones.
    EXPECT_EQ(result.count(0), 4);
    EXPECT_EQ(result.count(1) + result.count(-1) + result.count("C"), 0);
    EXPECT_EQ(result.getValue(1), "");
    // Asking for a nested result that does not exist gives a result with an error code instead of
    // throwing.
    EXPECT_EQ(result.getResult(0).getErrorCode(), 5);
    EXPECT_EQ(result.getResult(1).getErrorMessage(), "No results");
}

TEST(XmlReader, FindsEachAttributeWithinItsTag) {
    // The value of "b" holds a double quote, an equals sign and "/>", none of which may end it,
    // because it is delimited by single quotes. A namespace declaration is not found as an
    // attribute, and "&lt;" stays undecoded since the source is asked for.
    const char* text = "<A\ta=\"1\" xmlns='urn:a'\r\nxmlns:p='urn:p' p:b\n=\t'x\"=/>y' c=\"\" d='&lt;'/>";
    const std::pair<const char*, const char*> cases[] = {{"/A/@a", "1"},    {"/A/@b", "x\"=/>y"}, {"/A/@c", ""},
                                                         {"/A/@d", "&lt;"}, {"/A/@xmlns", ""},    {"/A", ""}};
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(readXmlSource(text, path), expected) << path;
    }
}

TEST(XmlReader, AValueIsTheFirstChildNode) {
    // Text with references in it is one node and is read whole, but an element, comment or CDATA
    // section ends it: "a<b/>c" gives "a". A leading comment or processing instruction is itself
    // the first node and gives its content, and a leading element gives nothing.
    const std::pair<std::string, const char*> cases[] = {
        {"x &amp; y&#x20AC;", "x & y€"_l9},
        {"a\r\nb", "a\nb"},
        {"a<b/>c", "a"},
        {"<p:b>x</p:b>", ""},
        {"a<![CDATA[b]]>c", "a"},
        {"<!--c-->a", "c"},
        {"<![CDATA[<]]>c", "<"},
        {"<?t d?>a", "d"},
        {"a<!--c-->b", "a"},
        {"", ""},
    };
    for (const auto& [content, expected] : cases) {
        // The line break inside the end tag checks that the source ends where that tag begins, not
        // at a fixed distance from its end.
        const std::string text = "<A xmlns:p='urn:p'>" + content + "</A\n>";
        EXPECT_EQ(readXmlValue(text, "/A"), expected) << content;
        EXPECT_EQ(read(text, XmlQuery("/A"), "ISO-8859-15").getValue(0), expected) << content;
        EXPECT_EQ(readXmlSource(text, "/A"), content);
    }
}

TEST(XmlReader, AnAttributeMayHoldWhatWouldEndACdataSection) {
    for (const char* encoding : {"", "ISO-8859-15"}) {
        // XML forbids "]]>" in element text but allows it in an attribute, so a value may not be
        // decoded as if it were element text. The second text adds a reference, which has to be
        // resolved as well.
        EXPECT_EQ(read("<A b=']]>'/>", XmlQuery("/A/@b"), encoding).getValue(0), "]]>") << encoding;
        EXPECT_EQ(read("<A b=']]>&amp;'/>", XmlQuery("/A/@b"), encoding).getValue(0), "]]>&") << encoding;
    }
}

TEST(XmlReader, AValueThatCannotBeDecodedThrows) {
    const std::string start = "Fehler beim Auflösen der XML-Daten von "_l9;
    // The zero-width space is well-formed XML but has no counterpart in ISO-8859-15, the encoding
    // in which readXmlValue returns its result.
    EXPECT_THAT([] { readXmlValue("<A>1&#x200B;2</A>", "/A"); },
                ThrowsMessage<std::runtime_error>(StartsWith(start + "\"/A\" (XMLException). Code: ")));
    // No span of a document that was read fails to parse.
    EXPECT_THAT([] { ValueDecoder("UTF-8", "ISO-8859-15").decode("a<b", "/A/B"); },
                ThrowsMessage<std::runtime_error>(StartsWith(start + "\"/A/B\" bei Zeile 1 Spalte ")));
}

TEST(XmlReader, StopsEarlyWithoutLookingAtTheTail) {
    // Both texts are malformed behind the last match that the limit allows. Reading has to end
    // there, or the parser would meet the fault and report it.
    EXPECT_FALSE(read("<A><B>1</B><B>2</A>", XmlQuery::rootAround({"/A/B", 1})).hasError());
    EXPECT_FALSE(read("<A>1</A><", XmlQuery::rootAround({"/A", 1})).hasError());

    // The stop path names the second "B". Reading ends there without recording it, so its empty
    // value is missing and the unclosed third "B" goes unnoticed.
    const XmlQueryResult stopped = read("<A><B>1</B><B/><B>3</A>", XmlQuery("/A/B"), {}, "/A/B[2]");
    EXPECT_FALSE(stopped.hasError());
    EXPECT_THAT(stopped.getValues(0), ElementsAre("1"));
}

TEST(XmlReader, AParseErrorKeepsEarlierMatches) {
    // The faulty element has a name that ISO-8859-15 cannot express, which must not keep the error
    // from being reported.
    const XmlQueryResult result = read("<A><B>1</B>\n<\u4E2D></A>", XmlQuery("/A/B"));
    EXPECT_EQ(result.getErrorCode(), 3);
    EXPECT_THAT(result.getErrorMessage(),
                MatchesRegex("Fehler bim Einlesen der XML-Daten in Zeile 2 Spalte [0-9]+. Nachricht: \".+\""));
    EXPECT_THAT(result.getValues(0), ElementsAre("1"));

    for (const char* text : {"", "<A><C></A>", "<!DOCTYPE A [<!ENTITY e '<B>1</B>'>]><A>&e;</A>"}) {
        EXPECT_THAT(
            [text] { readXmlValue(text, "/A/B"); },
            ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Lesen der XML-Daten (XPath: /A/B): Fehler bim")));
    }
    // A faulty path is not wrapped in the message about reading: the conversion error comes
    // through with its own type.
    EXPECT_THROW(readXmlValue("<A/>", "A[x]"), std::bad_cast);
}

TEST(XmlReader, RefusesADoctypeWithSubsetsAtOnce) {
    // Each level refers ten times to the one below, so "e11" would expand to 10^11 copies of "ha",
    // some 200 billion characters. The declaration must be refused before any of this is expanded.
    std::string laughs = "<!DOCTYPE A [<!ENTITY e0 'ha'>";
    for (int level = 1; level < 12; ++level) {
        laughs += "<!ENTITY e" + std::to_string(level) + " '" +
                  replaceAll(std::string(10, '#'), "#", "&e" + std::to_string(level - 1) + ";") + "'>";
    }
    laughs += "]><A><B>&e11;</B></A>";
    for (const std::string& text :
         {laughs, "<!DOCTYPE A [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><A><B>&e;</B></A>"s,
          "<!DOCTYPE A SYSTEM 'http://localhost:9/a.dtd'><A><B>1</B></A>"s}) {
        const XmlQueryResult result = read(text, XmlQuery("/A/B"), "ISO-8859-15");
        EXPECT_EQ(result.getErrorCode(), 3);
        // The message has to be the refusal itself, not a failure to load the file or address that
        // the other two texts name.
        EXPECT_THAT(result.getErrorMessage(),
                    MatchesRegex("Fehler bim Einlesen der XML-Daten in Zeile 1 Spalte [0-9]+. "
                                 "Nachricht: \"DOCTYPE ist nicht erlaubt\""));
        EXPECT_EQ(result.count(0), 0);
    }
    EXPECT_EQ(readXmlValue("<!DOCTYPE A><A><B>1</B></A>", "/A/B"), "1");
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
    const XmlQuery query("/A");
    const XmlQueryResult wrong = read("<?xml version='1.0' encoding='ISO-8859-1'?><A/>", query, "ISO-8859-15");
    EXPECT_EQ(wrong.getErrorCode(), 1);
    EXPECT_EQ(wrong.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "ISO-8859-15")");
    EXPECT_TRUE(wrong.isEncodingDeclared());

    // Without a declaration the bytes are read in the expected encoding, and the result records
    // that none was declared.
    const XmlQueryResult undeclared = read("<?xml version='1.0'?><A>ä€</A>"_l9, query, "ISO-8859-15");
    EXPECT_EQ(undeclared.getValue(0), "ä€"_l9);
    EXPECT_FALSE(undeclared.isEncodingDeclared());

    // Case and surrounding blanks do not matter when encodings are compared. The value comes back
    // in the expected encoding, here UTF-8.
    EXPECT_EQ(read("<?xml version='1.0' encoding='utf-8'?><A>ä&lt;</A>", query, " UTF-8 ").getValue(0), "ä<");
    // An unknown expected encoding is reported in the result, even if the text declares none.
    EXPECT_TRUE(read("<A/>", query, "nonesuch").hasError());
}

TEST(XmlReader, DecodesTheDocumentsOwnEncoding) {
    // Byte order marks and characters of several bytes precede "B", so a position counted in
    // characters would miss it. The emoji has no counterpart in the output encoding but does no
    // harm, since it lies outside the value. In windows-1252 the euro is byte 0x80, which must be
    // converted and not copied.
    for (const char* text : {"<A>\U0001F600<B>ä€</B></A>", "\uFEFF<A><B>ä€</B></A>",
                             "\uFEFF<?xml version='1.0' encoding='UTF-8'?><A>ö<B>ä€</B></A>",
                             "<?xml version='1.0' encoding='windows-1252'?><A><B>\xE4\x80</B></A>",
                             "<?xml version='1.0' encoding='ISO-8859-15'?>\r\n<A>ö<B>ä€</B></A>"_l9}) {
        EXPECT_EQ(readXmlValue(text, "/A/B"), "ä€"_l9) << text;
    }
    EXPECT_THAT(read("\uFEFF<A><B>abc</B></A>", XmlQuery("/A/B"), "UTF-8").getSpans(0), ElementsAre("abc"));
}

TEST(XmlReader, RefusesUtf16AndUtf32WhateverIsExpected) {
    const std::string refusal = "Falsches Encoding der XML-Daten: UTF-16 und UTF-32 werden nicht unterstützt"_l9;
    // The sv suffix keeps the zero bytes: without it the text would end at the first of them.
    constexpr std::string_view LITTLE = "\xFF\xFE<\0A\0/\0>\0"sv;
    constexpr std::string_view DECLARED = "<?xml version='1.0' encoding='UTF-16'?><A>1</A>";
    // Known by the text's bytes, by the name that it declares, or by the name that the caller expects.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {LITTLE, ""},
        {LITTLE, "ISO-8859-15"},
        {"\0<\0A\0/\0>"sv, " iso-8859-15 "},
        {"<\0\0\0A\0\0\0/\0\0\0>\0\0\0"sv, "ISO-8859-15"},
        {"\0\0\xFE\xFF\0\0\0<\0\0\0A\0\0\0/\0\0\0>"sv, "UTF-32"},
        {"\xFE\xFF\0<\0A\0/\0>"sv, "UTF-16"},
        {DECLARED, ""},
        {"<?xml version='1.0' encoding='utf-32le'?><A/>", ""},
        {"<?xml version='1.0' encoding='UCS-4'?><A/>", ""},
        {"<A/>", "UTF-16"},
        {"<A/>", "UTF-32BE"},
    };
    for (const auto& [text, expected] : cases) {
        const XmlQueryResult result = read(text, XmlQuery("/A"), expected);
        EXPECT_EQ(result.getErrorCode(), 1) << expected << ' ' << result.getErrorMessage();
        EXPECT_EQ(result.getErrorMessage(), refusal);
    }
    const std::string failure = "Fehler beim Lesen der XML-Daten (XPath: /A): " + refusal;
    // Both the bytes and the declared name must lead to the refusal in each throwing function,
    // behind that function's own introduction.
    for (const std::string_view text : {LITTLE, DECLARED}) {
        EXPECT_THAT([text] { readXmlValue(text, "/A"); }, ThrowsMessage<std::runtime_error>(failure));
        EXPECT_THAT([text] { readXmlSource(text, "/A"); }, ThrowsMessage<std::runtime_error>(failure));
        EXPECT_THAT(
            [text] { transformXml(text, "/A", "2"); },
            ThrowsMessage<std::runtime_error>("Fehler beim Transformieren der XML-Daten (XPath: /A): " + refusal));
    }
}

TEST(XmlReader, SpansHoldAcrossTheParsersBuffers) {
    std::string text = "<A>";
    std::vector<std::string> values;
    // The lengths run from 0 to 49 extra characters, so the boundaries of the parser's buffers
    // fall at varying points within the elements. The text comes to 177,507 bytes. Each value
    // holds a two-byte character and a CR LF, and the span must keep both unchanged, although a
    // parser reports the line break as a single line feed.
    for (std::size_t i = 0; i < 5000; ++i) {
        values.push_back("ä\r\n" + std::string(i % 50, 'x'));
        text += "<B>" + values.back() + "</B>";
    }
    text += "</A>";
    for (const char* encoding : {"", "ISO-8859-15"}) {
        EXPECT_THAT(read(text, XmlQuery("/A/B"), encoding).getSpans(0), testing::ElementsAreArray(values));
    }
}

}  // namespace
}  // namespace dorv::util::xml
