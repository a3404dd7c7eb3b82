/*
 * Turns a declaration's XML into a filled QIMErklDaten and hands it to the host together with the
 * place of the payload block in the text. The public reads fix the dialect, read does the
 * handover, and readErklXmlDaten runs the SAX parse with the handler for that dialect. The parse
 * leaves the block's position in bereich_, which read picks up straight after a success, so one
 * reader object must not serve two reads at the same time.
 */
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include <boost/make_shared.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/services/function_trace.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/xml/erkl_kds_handler.h"
#include "comp/dorvqim2/xml/erkl_nds_handler.h"
#include "comp/dorvqim2/xml/reader_exception.h"
#include "util/xml/platform.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IMetaDatenartVZApp;

namespace {

constexpr char READ_ERKL_XML_DATEN[] = "dorv::qim2::ErklaerungssteuerReader::readErklXmlDaten";

std::unique_ptr<ErklHandler> createHandler(ErklaerungssteuerReader::Dialekt dialekt, const LeseKontext& kontext) {
    if (dialekt == ErklaerungssteuerReader::Dialekt::KDS) {
        return std::make_unique<ErklKdsHandler>(kontext);
    }
    return std::make_unique<ErklNdsHandler>(kontext);
}

/// Never reaches outside the text. A block without an enclosing "DatenTeil" has no end, and gives an empty span.
std::pair<const char*, unsigned> schneideAus(const std::string& xml, const NutzdatenBereich& bereich) {
    // The offsets count from behind the mark, so its length is added to both: with a 3-byte mark,
    // 10 to 20 becomes 13 to 23. An end of 0 becomes 3, which clamp lifts to 13, so the length is
    // 0. The start is capped first because clamp needs a lower bound that is not above xml.size().
    const std::size_t marke = util::xml::byteOrderMarkLength(xml);
    const auto anfang = std::min<std::uint64_t>(marke + bereich.anfang, xml.size());
    const auto ende = std::clamp<std::uint64_t>(marke + bereich.ende, anfang, xml.size());
    return {xml.data() + anfang, static_cast<unsigned>(ende - anfang)};
}

}  // namespace

int ErklaerungssteuerReader::readKds(IProcessingData& data, const IMetaDatenartVZApp* meta, IPluginLogger* logger) {
    const FunctionTrace trace(logger, LEVEL_INFO, "dorv::qim2::ErklaerungssteuerReader::readKds");
    return read(data, Dialekt::KDS, meta, logger);
}

int ErklaerungssteuerReader::readNds(IProcessingData& data, const IMetaDatenartVZApp* meta, IPluginLogger* logger) {
    const FunctionTrace trace(logger, LEVEL_INFO, "dorv::qim2::ErklaerungssteuerReader::readNds");
    return read(data, Dialekt::NDS, meta, logger);
}

int ErklaerungssteuerReader::read(IProcessingData& data, Dialekt dialekt, const IMetaDatenartVZApp* meta,
                                  IPluginLogger* logger) {
    // A fresh object for each read, so a partly filled one from a failure is dropped here and does
    // not reach the host.
    const auto daten = boost::make_shared<QIMErklDaten>();
    const int result = readErklXmlDaten(daten.get(), dialekt, data.getXml(), meta, logger);
    if (result == code::OK) {
        auto liste = std::make_unique<QIMNutzdatenListe>();
        liste->add(daten);
        data.setNutzdaten(liste.release());
        const auto bereich = schneideAus(data.getXml(), bereich_);
        data.setNutzdatenBereich(&bereich);
    }
    return result;
}

int ErklaerungssteuerReader::readErklXmlDaten(QIMErklDaten* daten, Dialekt dialekt, const std::string& xml,
                                              const IMetaDatenartVZApp* meta, IPluginLogger* logger) {
    const FunctionTrace trace(logger, LEVEL_INFO, READ_ERKL_XML_DATEN);
    const ProgressReporter progress(IProgress::PHASE_READING, xml.size());
    progress.report(0);

    // An upper bound. What stays unused is never touched, and so takes no memory.
    daten->getWerte().reserviereText(xml.size());

    const auto parser = util::xml::createSaxReaderFor(xml);
    // meta is dereferenced here and must not be null. The parser keeps bare pointers to the
    // handler, which therefore has to live until parse returns.
    const auto handler = createHandler(dialekt, {*daten, *meta, *parser, progress, logger});
    parser->setContentHandler(handler.get());
    parser->setErrorHandler(handler.get());
    const auto quelle = util::xml::createMemorySource(xml, "KDS (in memory)");

    try {
        parser->parse(*quelle);
        // Skipped when parse throws, so bereich_ then still holds the position from an earlier
        // read.
        bereich_ = handler->getNutzdatenBereich();
        progress.reportEnd();
        return code::OK;
    } catch (const ReaderException& ausnahme) {
        // ReaderException is itself a std::exception, so its clause has to come first, or its own
        // code would be replaced by READ_FAILED.
        meldeFehler(logger, "XML Reader: " + ausnahme.getMessage());
        return ausnahme.getCode();
    } catch (const xercesc::OutOfMemoryException&) {
        logError(logger, READ_ERKL_XML_DATEN, ": Nicht genuegend Arbeitsspeicher ");
        // The Xerces type does not derive from std::exception; callers get the standard one
        // instead.
        throw std::bad_alloc();
    } catch (const std::exception& ausnahme) {
        meldeFehler(logger, std::string("XML Reader: ") + ausnahme.what());
        return code::READ_FAILED;
    } catch (...) {
        meldeFehler(logger, std::string("Exception in ") + READ_ERKL_XML_DATEN);
        throw;
    }
}

void ErklaerungssteuerReader::meldeFehler(IPluginLogger* logger, std::string text) {
    // The text is moved away here, so the log call has to read the member.
    fehlertext_ = std::move(text);
    logError(logger, fehlertext_);
}

}  // namespace dorv::qim2
