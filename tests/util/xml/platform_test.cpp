/*
 * Checks that both kinds of reader refuse a document type declaration with subsets, open no file
 * that a text refers to, and limit what is open at once. The fixture sets an inotify watch on a
 * temporary file, each test parses texts that may name this file, and the destructor looks for an
 * event. Both readers must report the same fatal error for a text.
 */
#include "util/xml/platform.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/strings.h"
#include "util/xml/parser_messages.h"

namespace dorv::util::xml {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

/// Parses texts that refer to a file, and watches whether that file is opened.
class SafeParser : public testing::Test, private xercesc::DefaultHandler {
protected:
    // The file is written and closed before the watch is added, as opening it for writing would
    // itself raise the event.
    SafeParser() {
        std::ofstream(file_) << "secret";
        EXPECT_GE(inotify_add_watch(watch_, file_.c_str(), IN_OPEN), 0);
    }

    ~SafeParser() override {
        // The descriptor does not block, so without an event the read fails at once with a
        // negative result; a recorded opening gives a positive byte count.
        char event[256];
        EXPECT_LT(read(watch_, event, sizeof event), 0) << "the file was opened";
        close(watch_);
        unlink(file_.c_str());
    }

    /// The fatal error, if any, on which both kinds of reader agree.
    std::string parse(std::string_view pattern) {
        const std::string text = replaceAll(pattern, "FILE", "file://" + file_);
        std::string error = parse(*createSaxReader(), text);
        EXPECT_EQ(parse(*createSaxReaderFor(text), text), error);
        return error;
    }

private:
    /// The handler does not throw: the parser must stop by itself.
    std::string parse(xercesc::SAX2XMLReader& reader, std::string_view text) {
        // An accepted text must return an empty string, not the error of an earlier parse.
        error_.clear();
        reader.setErrorHandler(this);
        try {
            reader.parse(*createMemorySource(text, "test"));
        } catch (const xercesc::SAXParseException& error) {
            EXPECT_EQ(describe(error), error_);
        }
        return error_;
    }

    void fatalError(const xercesc::SAXParseException& error) override { error_ = describe(error); }

    std::string file_ = testing::TempDir() + "safe_parser_" + std::to_string(getpid());
    int watch_ = inotify_init1(IN_NONBLOCK);
    std::string error_;
};

TEST_F(SafeParser, RefusesEverySubset) {
    for (const char* text : {
             "\n<!DOCTYPE A [<!ENTITY e SYSTEM 'FILE'>]><A>&e;</A>",
             "\n<!DOCTYPE A [<!ENTITY % e SYSTEM 'FILE'> %e;]><A/>",
             "\n<!DOCTYPE A SYSTEM 'FILE'><A/>",
             "\n<!DOCTYPE A PUBLIC 'p' 'FILE' []><A/>",
             "\n<!DOCTYPE A [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;&a;'>]><A>&b;&b;</A>",
         }) {
        EXPECT_THAT(parse(text), AllOf(StartsWith("Zeile 2 Spalte "), EndsWith("\"DOCTYPE ist nicht erlaubt\"")))
            << text;
    }
}

TEST_F(SafeParser, AcceptsABareDoctypeAndIgnoresSchemaLocations) {
    EXPECT_EQ(parse("<!DOCTYPE A><A/>"), "");
    EXPECT_EQ(parse("<A xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:noNamespaceSchemaLocation='FILE'>"
                    "<B xmlns='urn:b' i:schemaLocation='urn:b FILE'/></A>"),
              "");
}

TEST_F(SafeParser, LimitsWhatIsOpenAtOnceButNotWhatFollowsOneAnother) {
    std::string nested;
    std::string attributes;
    std::string siblings;
    // The nested elements are left unclosed, yet the expected error is the limit, which must
    // strike before the end of the text. The siblings make 4000 elements with an attribute each,
    // but no more than two elements are open together.
    for (int i = 0; i < 2000; ++i) {
        nested += "<A>";
        attributes += " xmlns:p" + std::to_string(i) + "='urn:p'";
        siblings += "<B a='1'/><B a='1'></B>";
    }
    for (const std::string& text : {nested, "<A" + attributes + "/>"}) {
        EXPECT_THAT(parse(text), EndsWith("\"Zu viele offene Elemente und Attribute\""));
    }
    EXPECT_EQ(parse("<A>" + siblings + "</A>"), "");
}

}  // namespace
}  // namespace dorv::util::xml
