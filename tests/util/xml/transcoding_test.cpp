/*
 * Checks the conversion between ISO-8859-15 and the UTF-16 of Xerces in both directions, with
 * Xerces itself as the yardstick. It also covers characters that ISO-8859-15 lacks, which either
 * throw or become question marks, and the reuse of transcoders.
 */
#include "util/xml/transcoding.h"

#include <numeric>

#include <gmock/gmock.h>
#include <xercesc/util/TransService.hpp>

#include "util/latin9.h"

namespace dorv::util::xml {
namespace {

using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(Transcoding, AgreesWithXercesOnEveryByte) {
    // Bytes 1 to 255; zero is left out because it would end the strings that Xerces returns.
    std::string bytes(255, '\0');
    std::iota(bytes.begin(), bytes.end(), '\1');
    // Ahead of the call below, whose default argument needs Xerces initialised.
    xercesc::XMLTranscoder* transcoder = getSharedTranscoder();
    const xercesc::TranscodeFromStr expected(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), transcoder);

    EXPECT_TRUE(XmlChString(bytes).get() == std::u16string_view(expected.str()));
    EXPECT_EQ(TranscodedString(expected.str(), false).str(), bytes);
}

TEST(Transcoding, RefusesForeignCharactersAndLeavesTheTextAlone) {
    std::string text = "kept";
    // The currency sign gave its place to the euro, and a zero-width space must not just vanish.
    for (const char16_t* foreign : {u"1\u4E2D", u"\u00A4", u"1\u200B2", u"\U0001F600"}) {
        EXPECT_THAT([&] { appendTranscoded(text, foreign); },
                    ThrowsMessage<std::runtime_error>(MatchesRegex(
                        "Fehler beim Transkodieren von Unicode zu ISO-8859-15. Nachricht: \".+\" Fehlercode: [0-9]+")));
    }
    appendTranscoded(text, u" 5 €");
    EXPECT_EQ(text, "kept 5 €"_l9);
}

TEST(Transcoding, LosesUmlautsOnlyBesideAForeignCharacter) {
    // The length of 5 ends the text before the foreign character, so the umlaut survives. In the
    // next line the whole text is converted, and each character beyond ASCII becomes a question
    // mark.
    EXPECT_EQ(TranscodedString(u"Ärger\u4E2D", 5, true).str(), "Ärger"_l9);
    EXPECT_EQ(TranscodedString(u"Ärger\u4E2D", true).str(), "?rger?");
    EXPECT_EQ(TranscodedString(nullptr, false).str(), "");
}

TEST(Transcoding, CacheRecoversFromAnUnknownEncoding) {
    StrX cache;
    // A failed lookup must leave the cache usable: later ones succeed, and the same name gives the
    // same transcoder.
    EXPECT_THAT(
        [&] { cache.getTranscoder("nonesuch"); },
        ThrowsMessage<std::runtime_error>("StrX Internal Error: Could not create nonesuch-std::string transcoder."));
    const xercesc::XMLTranscoder* first = cache.getTranscoder("UTF-8");
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(cache.getTranscoder("UTF-8"), first);
}

}  // namespace
}  // namespace dorv::util::xml
