/*
 * Reads an XML text once with a SAX parser and answers a query with views into the source text
 * instead of parsed values. The handler keeps the path of the open elements, cuts each attribute
 * value and element content out of the text by the parser's source offset, and shows it to the
 * matcher and, if given, to the transforming copy. A single flag ends the read early, once the
 * query is complete or the stop path is reached. The convenience functions at the end run the same
 * pass for one path and its first match.
 */
#include "util/xml/reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/strings.h"
#include "util/xml/encoding.h"
#include "util/xml/parser_messages.h"
#include "util/xml/platform.h"
#include "util/xml/query_matcher.h"
#include "util/xml/source_tags.h"
#include "util/xml/transcoding.h"
#include "util/xml/transform.h"
#include "util/xml/value_decoder.h"

namespace dorv::util::xml {
namespace {

/// Whether the text begins like UTF-16 or UTF-32, whose spans are of no use as 8-bit text.
bool hasWideCharacters(std::string_view text) {
    // Without a byte order mark, a "<" in UTF-16 still has a zero byte beside it, so the first two
    // bytes are enough.
    return text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE") ||
           text.substr(0, 2).find('\0') != std::string_view::npos;
}

/// Lossy, since a name that no path can spell is no reason to fail.
std::string nameOf(const XMLCh* name) {
    return TranscodedString(name, true).str();
}

/// One pass over one text. It tracks the parser's location and shows each piece of source to the query.
class XmlReaderHandler : private xercesc::DefaultHandler {
public:
    /// `copy` may be null.
    XmlReaderHandler(std::string_view text, const XmlQuery& query, std::string_view stopPath,
                     std::string_view expectedEncoding, TransformingCopy* copy)
        : text_(text),
          expectedEncoding_(trimView(expectedEncoding)),
          encodingCheck_(expectedEncoding),
          matcher_(query),
          stopPath_(parsePath(stopPath)),
          copy_(copy) {
        reader_->setContentHandler(this);
        reader_->setErrorHandler(this);
        reader_->installAdvDocHandler(&encodingCheck_);
    }

    // Good for one call, as it moves the result out. A parse error is already handled in `parse`,
    // so the matches before it are still taken; the exceptions caught here skip that and leave no
    // records from a failed parse. The decoder comes after the parse because the declared encoding
    // is not known earlier.
    XmlQueryResult read() {
        try {
            parse();
            result_.records = matcher_.takeRecords();
            result_.decoder =
                std::make_shared<ValueDecoder>(encodingCheck_.getSourceEncoding(), encodingCheck_.getActualEncoding());
        } catch (const WrongEncodingException& error) {
            fail(XmlQueryResult::WRONG_ENCODING, error.what());
        } catch (const xercesc::XMLException& error) {
            fail(XmlQueryResult::PARSER_FAILURE, "Fehler beim Einlesen der XML-Daten. " + describe(error));
        } catch (const xercesc::OutOfMemoryException&) {
            throw std::bad_alloc();
        }
        result_.encodingDeclared = encodingCheck_.isEncodingDeclared();
        return XmlQueryResult(std::move(result_));
    }

private:
    /// An open element, or the document around them all.
    struct Level {
        std::string_view startTag;
        // How many children of each local name have started so far, which gives the next one its
        // position.
        std::map<std::u16string, std::int32_t> childCounts;
    };

    void parse() {
        // Whatever the caller expects: read in 8 bits, such a text would only end in a parse error.
        if (hasWideCharacters(text_) || isWideEncoding(expectedEncoding_)) {
            throw wideEncodingRefusal();
        }
        try {
            const auto source = createMemorySource(text_, "XML Document", expectedEncoding_);
            xercesc::XMLPScanToken token;
            bool more = reader_->parseFirst(*source, token);
            // Parsing in steps is what makes an early stop possible: a callback can only set
            // `done_`, and the loop then asks for no further step.
            while (more && !done_) {
                more = reader_->parseNext(token);
            }
            if (copy_ != nullptr) {
                // Reached after an early stop too, but not after a parse error.
                copy_->finish();
            }
        } catch (const xercesc::SAXParseException& error) {
            // Callers know this text with its misspelling.
            fail(XmlQueryResult::PARSE_ERROR, "Fehler bim Einlesen der XML-Daten in " + describe(error));
        }
    }

    void fail(XmlQueryResult::ErrorCode code, std::string message) {
        result_.errorCode = code;
        result_.errorMessage = std::move(message);
    }

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                      const xercesc::Attributes& attributes) override {
        const std::string_view tag = currentTag();
        // Counts in the parent's level, so this must come before the new level is pushed. For the
        // children B, C, B the second B gets position 2.
        location_.push_back({.name = nameOf(localName), .position = ++levels_.back().childCounts[localName]});
        levels_.push_back({.startTag = tag});
        // An empty stop path never matches in full, as the location has at least one step here.
        // When it does match, the stop element's attributes are no longer visited and the copy
        // does not hear of it.
        done_ = matchPath(stopPath_, location_) == PathMatch::FULL;
        if (attributes.getLength() > 0) {
            visitAttributes(attributes, tag);
        }
        if (copy_ != nullptr && !done_) {
            copy_->startElement(location_, tag);
        }
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        // An empty-element tag still ends after the read was stopped at its start.
        if (done_) {
            return;
        }
        const std::string_view startTag = levels_.back().startTag;
        const char* const begin = startTag.data() + startTag.size();
        // The content lies between the end of the start tag and the beginning of the end tag. For
        // an empty-element tag both are the same tag: at offsets 10 to 14, `begin` is 14 and the
        // current tag starts at 10, so `max` makes the content empty instead of negative in
        // length.
        const std::string_view content(begin, std::max(begin, currentTag().data()));
        visit(content);
        if (copy_ != nullptr) {
            // Told even if the visit has just completed the query, because the copy has already
            // heard of this element's start.
            copy_->endElement(location_, content);
        }
        // Only now, since the visit and the copy need the element's own location.
        location_.pop_back();
        levels_.pop_back();
    }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        result_.namespacePrefixes[nameOf(uri)] = nameOf(prefix);
    }

    void fatalError(const xercesc::SAXParseException& error) override {
        // The step that ends the root also scans the tail, which is of no concern after an early stop.
        if (!done_) {
            throw error;
        }
    }

    /// The parser reports the attributes in the order in which they are written.
    void visitAttributes(const xercesc::Attributes& attributes, std::string_view tag) {
        const std::vector<std::string_view> values = attributeValues(tag);
        // The values come from the source and the names from the parser, paired by index, so the
        // shorter list sets the limit. `done_` is tested before each visit because a visit assigns
        // it and could otherwise undo a stop.
        for (std::size_t i = 0; !done_ && i < std::min(values.size(), attributes.getLength()); ++i) {
            // The attribute is a step of its own below its element, such as /A/@id, and is removed
            // again after the visit.
            location_.push_back({.name = nameOf(attributes.getLocalName(i)), .kind = PathStep::Kind::ATTRIBUTE});
            visit(values[i]);
            location_.pop_back();
        }
    }

    // Completeness can change only with a match, so it is checked only then.
    void visit(std::string_view span) { done_ = matcher_.visit(location_, span) && matcher_.isComplete(); }

    /// The tag that the parser has just read.
    std::string_view currentTag() const {
        // The parser's offset leaves out a byte order mark: after a 3-byte mark, offset 10 means
        // the first 13 bytes of the text.
        return lastTag(text_.substr(0, byteOrderMarkLength(text_) + reader_->getSrcOffset()));
    }

    std::string_view text_;
    std::string_view expectedEncoding_;
    XmlEncodingHandler encodingCheck_;
    QueryMatcher matcher_;
    Path stopPath_;
    TransformingCopy* copy_;
    Path location_;
    // Starts with the level of the document, in which the root element is counted, and so stays
    // one longer than the path of open elements.
    std::vector<Level> levels_{1};
    bool done_ = false;
    XmlQueryResult::Content result_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_ = createSaxReader();
};

XmlQueryResult readFirstMatch(std::string_view xml, std::string_view path) {
    XmlQueryResult result = readXml(xml.data(), xml.size(), XmlQuery::rootAround({path, 1}));
    // A match found before the error is good enough. With a limit of 1 the read usually ends at
    // the match anyway, so errors further on do not show. Without an error and without a match,
    // callers return an empty string.
    if (result.hasError() && !result.hasResults(0)) {
        throw std::runtime_error(std::string("Fehler beim Lesen der XML-Daten (XPath: ").append(path) +
                                 "): " + result.getErrorMessage());
    }
    return result;
}

}  // namespace

XmlQueryResult readXml(const char* data, std::size_t length, const XmlQuery& query, std::string_view stopPath,
                       std::nullptr_t, std::string_view expectedEncoding) {
    return XmlReaderHandler({data, length}, query, stopPath, expectedEncoding, nullptr).read();
}

XmlQueryResult readXml(const char* data, std::size_t length, const XmlQuery& query, XmlTransformations& transformations,
                       std::string& output, std::string_view stopPath, std::nullptr_t,
                       std::string_view expectedEncoding) {
    // Gets the same bytes as the handler, so the tags and contents passed to it point into the
    // text it was given.
    TransformingCopy copy(transformations, {data, length}, output);
    return XmlReaderHandler({data, length}, query, stopPath, expectedEncoding, &copy).read();
}

std::string readXmlValue(std::string_view xml, std::string_view path) {
    return readFirstMatch(xml, path).getValue(0);
}

std::string readXmlValue(const char* data, std::size_t length, std::string_view path) {
    return readXmlValue({data, length}, path);
}

std::string readXmlSource(std::string_view xml, std::string_view path) {
    const std::vector<std::string_view> spans = readFirstMatch(xml, path).getSpans(0);
    // Copied, so the returned source does not depend on the caller's text.
    return spans.empty() ? std::string() : std::string(spans.front());
}

std::string readXmlSource(const char* data, std::size_t length, std::string_view path) {
    return readXmlSource({data, length}, path);
}

}  // namespace dorv::util::xml
