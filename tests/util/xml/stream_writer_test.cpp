/*
 * Checks the exact text that the writer puts into a string: indentation, escaping, namespace
 * declarations and refusals. A start tag stays open for attributes and is completed by later
 * output or by the end of the document, which also closes the elements still open. Two tests use
 * an indenting writer of their own on the same string, so the fixture's writer must stay idle in
 * them.
 */
#include "util/xml/stream_writer.h"

#include <gmock/gmock.h>

#include "util/xml/reader.h"

namespace dorv::util::xml {
namespace {

class StreamWriter : public testing::Test {
protected:
    static auto refusesWith(const char* message) { return testing::ThrowsMessage<XmlStreamWriterException>(message); }

    // Declared ahead of the writer, which receives it on construction: members are initialised in
    // this order and destroyed in reverse.
    std::string out;
    XmlStreamWriter writer{out, "ISO-8859-15", false};
};

TEST_F(StreamWriter, IndentsWithTabsAndCrLf) {
    XmlStreamWriter indenting(out, "ISO-8859-15", true);
    indenting.writeStartDocument();
    indenting.writeStartElement("root");
    indenting.writeElement("child", "text");
    indenting.writeElementIfNotEmpty("omitted", "");
    // An element that is started and ended gets both tags even without content, whereas
    // writeElement with an empty text gives the short form.
    indenting.writeStartElement("open");
    indenting.writeEndElement();
    indenting.writeStartElement("group");
    indenting.writeElement("empty", "");
    // The attribute still reaches "empty", because the tag of an element written without content
    // is not completed yet.
    indenting.writeAttribute("a", "1");
    indenting.writeEndDocument();
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
                   "<root>\r\n"
                   "\t<child>text</child>\r\n"
                   "\t<open></open>\r\n"
                   "\t<group>\r\n"
                   "\t\t<empty a=\"1\"/>\r\n"
                   "\t</group>\r\n"
                   "</root>");
}

TEST_F(StreamWriter, EscapesNoMoreThanItMust) {
    writer.writeStartElement("a");
    // The double quote is escaped in the attribute only, where it would end the value. The
    // apostrophe, the byte 0xE4 and the control character pass unchanged in both places.
    writer.writeAttribute("b", "<&>\"'\xE4\x01");
    writer.writeCharacters("<&>\"'\t\n\xE4\x01");
    // The number is a length: the first four characters are "<c/>", and "cut" is left off.
    writer.writeRaw("<c/>cut", 4);
    EXPECT_EQ(out, "<a b=\"&lt;&amp;&gt;&quot;'\xE4\x01\">&lt;&amp;&gt;\"'\t\n\xE4\x01<c/>");
}

TEST_F(StreamWriter, WritesTabsAndLineBreaksSoThatAParserReadsThemBack) {
    // As they stand, a parser reads each of them in an attribute as a blank, and a carriage return in text as a line
    // feed.
    const std::string breaks = "\t1\n2\r3\r\n";
    XmlStreamWriter indenting(out, "ISO-8859-15", true);
    indenting.writeStartElement("a");
    indenting.writeAttribute("b", breaks);
    indenting.writeElement("c", breaks);
    indenting.writeEndDocument();
    EXPECT_EQ(out, "<a b=\"&#9;1&#10;2&#13;3&#13;&#10;\">\r\n\t<c>\t1\n2&#13;3&#13;\n</c>\r\n</a>");
    EXPECT_EQ(readXmlValue(out, "/a/@b"), breaks);
    EXPECT_EQ(readXmlValue(out, "/a/c"), breaks);
}

TEST_F(StreamWriter, KeepsContentFromEndingItsMarkup) {
    writer.writeDTD("a");
    writer.writeComment("x-->y");
    writer.writeProcessingInstruction("p", "x?>y");
    // References are not resolved in a CDATA section, so the text is split over two: a parser
    // reads "a]]" and then ">b", which join to the original.
    writer.writeCData("a]]>b");
    EXPECT_EQ(out, "<!DOCTYPE a><!--x--&gt;y--><?p x?&gt;y?><![CDATA[a]]]]><![CDATA[>b]]>");
}

TEST_F(StreamWriter, DeclaresTheDefaultNamespaceOnce) {
    writer.setDefaultNamespace("urn:d");
    writer.writeEmptyElement("urn:d", "a");
    writer.writeEmptyElement("b");
    // Clearing the flag makes the next element declare the namespace again; until then "b" is
    // written without a declaration.
    writer.setDefaultNamespaceWritten(false);
    writer.writeStartElement("c");
    writer.writeEndDocument();
    EXPECT_EQ(out, R"(<a xmlns="urn:d"/><b/><c xmlns="urn:d"></c>)");
}

TEST_F(StreamWriter, LooksUpPrefixes) {
    writer.setDefaultNamespace("urn:d");
    // With the flag set beforehand, no default declaration is written, and names in "urn:d" simply
    // go without a prefix.
    writer.setDefaultNamespaceWritten(true);
    // This only registers the prefix for lookups; the declaration in the output comes from
    // writeNamespace.
    writer.setPrefix("p", "urn:p");
    writer.writeStartElement("urn:p", "a");
    writer.writeNamespace("p", "urn:p");
    writer.writeAttribute("urn:p", "x", "1");
    writer.writeAttribute("urn:d", "y", "2");
    writer.writeElement("urn:p", "b", "");
    writer.writeElement("urn:d", "c", "t");
    writer.writeEndDocument();
    EXPECT_EQ(out, R"(<p:a xmlns:p="urn:p" p:x="1" y="2"><p:b/><c>t</c></p:a>)");
}

TEST_F(StreamWriter, RefusesMisuse) {
    writer.writeEmptyElement("a");
    EXPECT_THAT([&] { writer.writeEndElement(); },
                refusesWith("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
    EXPECT_THAT([&] { writer.writeAttribute("b", "1"); },
                refusesWith("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
    EXPECT_THAT([&] { writer.writeStartElement("urn:unknown", "c"); }, refusesWith("Namensraum nicht gefunden"));
    // The refused calls have left nothing behind in the output.
    EXPECT_EQ(out, "<a/>");
}

}  // namespace
}  // namespace dorv::util::xml
