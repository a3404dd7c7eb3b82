/*
 * Parses an XML text with a plain SAX handler and records how often each element path occurs, plus
 * the text and attributes of the elements asked for by name. OutlineHandler keeps the current path
 * and a stack of open elements in step with the start and end tags, and bareParse returns what it
 * gathered. forbidOutsideAccess swaps the file and network access of Xerces for the whole process,
 * so it belongs before the parses it is meant to guard.
 */
#include "fuzz/bare_parse.h"

#include <algorithm>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/FileManagers/PosixFileMgr.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

#include "fuzz/require.h"
#include "util/xml/platform.h"
#include "util/xml/transcoding.h"

namespace dorv::fuzz {
namespace {

using namespace util::xml;

/// A character outside ISO-8859-15 makes the plug-in refuse the text, so any stand-in for it will do.
std::string latin9(std::u16string_view text) {
    std::string latin;
    if (!tryAppendTranscoded(latin, text)) {
        // The assignment replaces the whole string, so nothing that the failed attempt may have
        // appended stays.
        latin = TranscodedString(text.data(), text.size(), true).str();
    }
    return latin;
}

class OutlineHandler : public xercesc::DefaultHandler {
public:
    explicit OutlineHandler(std::span<const std::string_view> names) : names_(names) {}

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                      const xercesc::Attributes& attributes) override {
        const std::string name = TranscodedString(localName, true).str();
        path_ += '/' + name;
        ++outline.elements[path_];
        if (std::ranges::find(names_, name) == names_.end()) {
            // Unnamed elements get an entry too, because endElement pops one for every element
            // that closes.
            open_.push_back(NOT_NAMED);
            return;
        }
        // An index rather than a pointer, since a later emplace_back may move the elements of the
        // vector.
        open_.push_back(outline.named.size());
        NamedElement& element = outline.named.emplace_back();
        element.path = path_;
        for (XMLSize_t i = 0, count = attributes.getLength(); i < count; ++i) {
            element.attributes[TranscodedString(attributes.getLocalName(i), true).str()] =
                latin9(attributes.getValue(i));
        }
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        // A local name holds no slash, so this cuts exactly the last step: "/Mirdak/DatenTeil"
        // becomes "/Mirdak".
        path_.erase(path_.rfind('/'));
        open_.pop_back();
    }
    void characters(const XMLCh* text, XMLSize_t length) override {
        // Saves the transcoding when no open element wants the text.
        if (std::ranges::all_of(open_, [](std::size_t index) { return index == NOT_NAMED; })) {
            return;
        }
        const std::string latin = latin9({text, length});
        // With named elements nested, each of them gets the text. It is appended because a parser
        // may deliver one text in several calls.
        for (const std::size_t index : open_) {
            if (index != NOT_NAMED) {
                outline.named[index].text += latin;
            }
        }
    }

    Outline outline;

private:
    static constexpr auto NOT_NAMED = static_cast<std::size_t>(-1);

    std::span<const std::string_view> names_;
    std::string path_;
    /// For each open element, its place in `outline.named`, if it has one.
    std::vector<std::size_t> open_;
};

// A nullptr_t converts to a file handle as well as to a stream pointer, so one function serves all
// the overrides.
std::nullptr_t refuse() {
    require(false, "nothing outside the text is opened");
    return nullptr;
}

struct NoFiles : xercesc::PosixFileMgr {
    xercesc::FileHandle fileOpen(const XMLCh*, bool, xercesc::MemoryManager*) override { return refuse(); }
    xercesc::FileHandle fileOpen(const char*, bool, xercesc::MemoryManager*) override { return refuse(); }
};

struct NoNetwork : xercesc::XMLNetAccessor {
    const XMLCh* getId() const override { return u"none"; }
    xercesc::BinInputStream* makeNew(const xercesc::XMLURL&, const xercesc::XMLNetHTTPInfo*) override {
        return refuse();
    }
};

}  // namespace

// Compares characters, not whole steps: "Erfolg" also matches a path ending in "/NichtErfolg",
// while "/Erfolg" does not.
std::size_t Outline::count(std::string_view pathEnd) const {
    std::size_t sum = 0;
    for (const auto& [path, number] : elements) {
        sum += path.ends_with(pathEnd) ? number : 0;
    }
    return sum;
}

Outline bareParse(std::string_view xml, std::string_view encoding, std::span<const std::string_view> names) {
    OutlineHandler handler(names);
    const auto reader = createSaxReader();
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    try {
        reader->parse(*createMemorySource(xml, "bare parse", encoding));
        handler.outline.wellFormed = true;
    } catch (const xercesc::SAXException&) {
        // The inherited fatalError throws, which leads here. The elements seen before the error
        // are dropped, so a malformed text gives an empty outline.
        return {};
    }
    return handler.outline;
}

void forbidOutsideAccess() {
    using xercesc::XMLPlatformUtils;
    // Has to come first, because initialising Xerces installs the two objects that are deleted and
    // replaced below.
    initializeXerces();
    delete XMLPlatformUtils::fgFileMgr;
    delete XMLPlatformUtils::fgNetAccessor;
    XMLPlatformUtils::fgFileMgr = new NoFiles;
    XMLPlatformUtils::fgNetAccessor = new NoNetwork;
}

}  // namespace dorv::fuzz
