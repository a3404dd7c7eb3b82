// The schemas that the built library serves.

#include <filesystem>
#include <list>

#include <gmock/gmock.h>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "tests/plugin/loaded_plugin.h"
#include "util/xml/platform.h"
#include "util/xml/transcoding.h"

namespace dorv::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using util::xml::createMemorySource;
using util::xml::TranscodedString;

constexpr char ENTRY[] = "mirdak0810_kds_000002_extern.xsd";
constexpr char RECORD[] = "kds_000002.xsd";

/// Validates as a host would: with its own base schemas, and the plug-in's from the service.
class SchemaValidator : private xercesc::DefaultHandler {
public:
    explicit SchemaValidator(const ISchemaResolverService& resolver) : resolver_(resolver) {}

    // Loads the served grammar into a new reader on each call and validates against it, so the
    // declaration needs no schema location of its own. Warnings and errors both count; an empty
    // list means that the text fits.
    std::vector<std::string> complaintsAbout(const std::string& xml) {
        using xercesc::XMLUni;
        // Has to come before any other Xerces call.
        util::xml::initializeXerces();
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        for (const XMLCh* feature : {XMLUni::fgSAX2CoreValidation, XMLUni::fgXercesSchemaFullChecking,
                                     XMLUni::fgXercesUseCachedGrammarInParse}) {
            reader->setFeature(feature, true);
        }
        reader->setErrorHandler(this);
        reader->setEntityResolver(this);
        // The last argument caches the grammar, and the feature set above lets parse() use it. The
        // resolver must be in place by now, because loading already resolves the schemas that this
        // one refers to.
        reader->loadGrammar(*open(ENTRY), xercesc::Grammar::SchemaGrammarType, true);
        reader->parse(*createMemorySource(xml, "declaration"));
        return std::exchange(complaints_, {});
    }

private:
    // The service is asked for the file name alone: "./kds_000002.xsd" becomes "kds_000002.xsd",
    // since it refuses the longer form. The base schemas are told apart by their folder and read
    // from the source tree.
    std::unique_ptr<xercesc::InputSource> open(const std::filesystem::path& location) {
        const std::string name = location.filename();
        texts_.push_back(location.parent_path() == "../../MirdakBasisSchema"
                             ? standin::readFile(TALV_SOURCE_DIR "/host/schemas/MirdakBasisSchema/" + name)
                             : standin::loadSchema(resolver_, name));
        return createMemorySource(texts_.back(), name);
    }

    xercesc::InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override {
        // Xerces takes ownership of the returned source.
        return open(TranscodedString(systemId, true).str()).release();
    }
    void warning(const xercesc::SAXParseException& complaint) override { error(complaint); }
    void error(const xercesc::SAXParseException& complaint) override {
        complaints_.push_back(TranscodedString(complaint.getMessage(), true).str());
    }

    const ISchemaResolverService& resolver_;
    // A list, as its elements keep their address when more schemas are opened, so a source
    // pointing into an earlier text stays valid.
    std::list<std::string> texts_;
    std::vector<std::string> complaints_;
};

struct SchemaResolver : LoadedPlugin {
    // Created after the base class has initialised the plug-in, and destroyed before it.
    std::unique_ptr<ISchemaResolverService> resolver = plugin.createService<ISchemaResolverService>(nullptr);
};

TEST_F(SchemaResolver, ServesItsTwoFilesByTheirBareNames) {
    std::string entry;
    ASSERT_TRUE(resolver->getSchemaFileName(entry));
    EXPECT_EQ(entry, std::string("./") + ENTRY);
    EXPECT_TRUE(resolver->isValid());
    EXPECT_FALSE(resolver->hasUserSchemas(nullptr));
    EXPECT_EQ(resolver->getSchemaVersion(), "000002");
    EXPECT_EQ(resolver->getSchemaPrefix(), "");
    for (const std::string name : {ENTRY, RECORD}) {
        EXPECT_EQ(standin::loadSchema(*resolver, name),
                  standin::readFile(TALV_SOURCE_DIR "/talv_2015/documents/" + name));
    }

    // Names must match exactly, without a folder and in the right case. A refusal clears the
    // pointer and the unpacked size but leaves the packed size as it was.
    for (const char* name : {"./kds_000002.xsd", "KDS_000002.XSD", "th000008_extern.xsd", ""}) {
        const char* data = "old";
        unsigned unpacked = 1;
        unsigned packed = 2;
        EXPECT_FALSE(resolver->getSchema(name, data, unpacked, packed)) << name;
        EXPECT_EQ(std::tuple(data, unpacked, packed), std::tuple(nullptr, 0U, 2U));
    }
}

TEST_F(SchemaResolver, TheSchemasAcceptTheFlatExamplesAndRejectFaultyShapes) {
    SchemaValidator validator(*resolver);
    const std::string clean = example("sole_trader");
    EXPECT_THAT(validator.complaintsAbout(clean), IsEmpty());
    EXPECT_THAT(validator.complaintsAbout(example("mistakes")), IsEmpty());
    // Only the shape counts here: thirteen characters with letters in the middle pass as a number,
    // while the twelve digits below do not.
    EXPECT_THAT(validator.complaintsAbout(edited(clean, ">9901012345671<", ">9901SCHR154AB<")), IsEmpty());

    EXPECT_THAT(validator.complaintsAbout(example("partnership")), Not(IsEmpty()));
    // Each fault is a single edit of the accepted example, so a complaint can only come from that
    // edit.
    const std::pair<const char*, const char*> faults[] = {
        {"unterfallart=\"77\"", "unterfallart=\"78\""},
        {">9901012345671<", ">990101234567<"},
        {">20160314<", ">14.03.2016<"},
        {" bescheid=\"nein\"", ""},
        {"nr=\"6000016\"", "nr=\"600001\""},
        {"index=\"1\"", "index=\"0\""},
        {"wert=\"Schreinerei\"", "wert=\"\""},
        {"</Vorsatz>", "</Vorsatz><Usb nr=\"1\"/>"},
    };
    for (const auto& [from, to] : faults) {
        EXPECT_THAT(validator.complaintsAbout(edited(clean, from, to)), Not(IsEmpty())) << from;
    }
}

}  // namespace
}  // namespace dorv::test
