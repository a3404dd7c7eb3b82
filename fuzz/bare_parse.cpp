#include "fuzz/bare_parse.h"

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/FileManagers/PosixFileMgr.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

#include "fuzz/require.h"
#include "util/xml/platform.h"
#include "util/xml/transcoding.h"

namespace dorv::fuzz {
namespace {

using namespace util::xml;

class OutlineHandler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const xercesc::Attributes&) override {
        path_ += '/' + TranscodedString(localName, true).str();
        ++outline.elements[path_];
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { path_.erase(path_.rfind('/')); }

    Outline outline;

private:
    std::string path_;
};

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

std::size_t Outline::count(std::string_view pathEnd) const {
    std::size_t sum = 0;
    for (const auto& [path, number] : elements) {
        sum += path.ends_with(pathEnd) ? number : 0;
    }
    return sum;
}

Outline bareParse(std::string_view xml, std::string_view encoding) {
    OutlineHandler handler;
    const auto reader = createSaxReader();
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    try {
        reader->parse(*createMemorySource(xml, "bare parse", encoding));
        handler.outline.wellFormed = true;
    } catch (const xercesc::SAXException&) {
        return {};
    }
    return handler.outline;
}

void forbidOutsideAccess() {
    using xercesc::XMLPlatformUtils;
    initializeXerces();
    delete XMLPlatformUtils::fgFileMgr;
    delete XMLPlatformUtils::fgNetAccessor;
    XMLPlatformUtils::fgFileMgr = new NoFiles;
    XMLPlatformUtils::fgNetAccessor = new NoNetwork;
}

}  // namespace dorv::fuzz
