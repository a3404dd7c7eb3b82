// The validator step over the validator of data type 77.

#include <xercesc/sax2/DefaultHandler.hpp>

#include "comp/dorvqim2/steps/qim_validator.h"
#include "talv_2015/validator.h"
#include "tests/support/complete_declaration.h"
#include "tests/support/step_fixture.h"
#include "util/xml/platform.h"

namespace dorv::qim2::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// The record holds a complete declaration before a test touches it, so a test sets just the value
// it is about and the findings can be traced to that change.
struct Validation : StepHarness {
    explicit Validation(int logLevel) {
        log.lowestLevel = logLevel;
        for (const auto& value : dorv_77_2015::test::completeDeclaration(0, 1)) {
            erkl->setWert(QIMIdentifier(getPfadName(value.field, meta), {1, value.row}, value.participant),
                          value.value);
        }
    }

    int validate() {
        // The step gets a plain pointer to the validator, so the validator is declared first and
        // destroyed last.
        dorv_77_2015::MRValidator_dorv_77_2015 validator;
        QimValidator step(&log, &validator);
        step.addApplikationsbedingung("SteuerfallIstNeuaufnahme", CheckIstNeuaufnahme::create(&log));
        step.addApplikationsbedingung("Bescheid_gewuenscht", CheckBescheid::create(&log));
        return run(step);
    }
};

TEST(RealValidator, ARuleErrorCarriesThePrivateKeyNumber) {
    Validation validation(LEVEL_ERROR);
    const QIMIdentifier total = validation.field("6001201");
    validation.erkl->setWert(total, "0,01");
    validation.erkl->addPrivateKennnummer(total, "x");
    validation.validate();
    // AllOf inside Contains asks for both properties on one entry. A key number on one error and
    // the rule name on another would not pass.
    EXPECT_THAT(validation.result.getErrors(),
                Contains(testing::AllOf(testing::Field(&ResultEntry::privateKennnummer, "x"),
                                        testing::Field(&ResultEntry::regelName, HasSubstr("Talv_")))));
}

TEST(RealValidator, TheTestCaseIsWellFormedWhateverTheFieldNames) {
    Validation validation(LEVEL_TRACE);
    // Unescaped, the first name would end its attribute and open a Fehler element of its own. The
    // second would split the log line, and the third brings characters special to a regex
    // replacement and a control character that XML 1.0 does not allow.
    const char* const names[] = {"/a\"/><Fehler ", "a\nb", "$a\r\x01$&"};
    for (const char* name : names) {
        validation.erkl->setWert(QIMIdentifier(name), "x");
    }
    validation.validate();
    const std::vector<std::string>& lines = validation.log.lines;
    EXPECT_THAT(lines, Each(Not(testing::ContainsRegex("[\r\n]"))));

    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& text) {
        return text.find("Validierungsergebnis (dorv_77_2015 1.8.6.8.9): ") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    struct : xercesc::DefaultHandler {
        void endElement(const XMLCh*, const XMLCh* name, const XMLCh*) override {
            findings += std::u16string_view(name) == u"Fehler" ? 1 : 0;
        }
        std::size_t findings = 0;
    } handler;
    const auto reader = util::xml::createSaxReader();
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    const std::string xml = line->substr(line->find('<'));
    // DefaultHandler throws on a fatal error and ignores the lesser ones, so no exception means
    // that the text is well formed. The count then has to be 3, one for each name added above.
    EXPECT_NO_THROW(reader->parse(*util::xml::createMemorySource(xml, "Testfall", "ISO-8859-15")));
    EXPECT_EQ(handler.findings, std::size(names));
}

}  // namespace
}  // namespace dorv::qim2::test
