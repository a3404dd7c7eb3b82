/*
 * Copies an XML text while replacing the contents of chosen elements. XmlTransformations lists
 * paths with their functions and collects where each replacement landed; TransformingCopy does the
 * copying. It needs startElement and endElement in document order and finish at the end. The view
 * uncopied_ marks the source still to be handled, and text moves to the output only when a match
 * or the end requires it.
 */
#include "util/xml/transform.h"

#include <algorithm>
#include <stdexcept>

#include "util/xml/reader.h"
#include "util/xml/source_tags.h"

namespace dorv::util::xml {
namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string_view value) : value_(value) {}

    std::string transform(const std::string&) override { return value_; }

private:
    std::string value_;
};

}  // namespace

std::size_t XmlTransformations::addStaticValue(std::string_view path, std::string_view value) {
    auto function = std::make_unique<StaticTransformationFunction>(value);
    // The entry gets the raw pointer first and the ownership in the next step; moving the
    // unique_ptr leaves the object at its address.
    const std::size_t index = addTransformation(path, function.get());
    entries_[index].ownedFunction = std::move(function);
    return index;
}

std::size_t XmlTransformations::addTransformation(std::string_view path, ITransformationFunction* function) {
    // Without an owner in the entry, the function stays the caller's and must live until the last
    // element has been transformed.
    entries_.push_back({.path = std::string(path), .function = function});
    return entries_.size() - 1;
}

std::vector<XmlTransformations::Position> XmlTransformations::getPositions(std::size_t index) const {
    return index < entries_.size() ? entries_[index].positions : std::vector<Position>();
}

std::vector<XmlTransformations::Position> XmlTransformations::getPositions(std::string_view path) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [path](const Entry& entry) { return entry.path == path; });
    // If no path matches, the index equals the number of entries, for which the other overload
    // returns an empty list. Of several entries with the same path the first one counts.
    return getPositions(static_cast<std::size_t>(found - entries_.begin()));
}

TransformingCopy::TransformingCopy(XmlTransformations& transformations, std::string_view source, std::string& output)
    : transformations_(transformations), uncopied_(source), output_(output) {
    for (const auto& entry : transformations.entries_) {
        // Keeps paths_ parallel to the table: the same index leads to path and entry. Entries
        // added later would have no path here, so the table must be complete by now.
        paths_.push_back(parsePath(entry.path));
    }
    output.reserve(output.size() + source.size());
}

void TransformingCopy::startElement(const Path& location, std::string_view startTag) {
    // While an entry is active no other can match, so elements inside replaced content are
    // ignored. If several paths fit, the earliest entry wins.
    for (std::size_t i = 0; entry_ == nullptr && i < paths_.size(); ++i) {
        if (matchPath(paths_[i], location) == PathMatch::FULL) {
            entry_ = &transformations_.entries_[i];
            depth_ = location.size();
            startTag_ = startTag;
            // The start tag must be a view into the source, since its end address decides how far
            // to copy.
            copyUpTo(startTag.data() + startTag.size());
        }
    }
}

void TransformingCopy::endElement(const Path& location, std::string_view content) {
    // Descendants end at a greater depth and are passed over. The location must still include the
    // ending element for the sizes to agree.
    if (entry_ == nullptr || location.size() != depth_) {
        return;
    }
    XmlTransformations::Entry& entry = *std::exchange(entry_, nullptr);
    const std::string replacement = entry.function->transform(std::string(content));
    const bool needsEndTag = isEmptyElementTag(startTag_) && !replacement.empty();
    if (needsEndTag) {
        // An empty-element tag becomes a start tag. The tag was copied last, so the last slash in
        // the output is its own, even if an attribute value holds others.
        output_.erase(output_.rfind('/'), 1);
    }
    // Taken before the replacement is appended. The offset counts from the start of the whole
    // output, including text that was there before.
    entry.positions.emplace_back(output_.size(), replacement.size());
    output_ += replacement;
    if (needsEndTag) {
        output_.append("</").append(tagName(startTag_)).append(">");
    }
    // Since the start tag was copied, uncopied_ has begun at the old content. Dropping that leaves
    // the end tag in front, to be copied with the next piece.
    uncopied_.remove_prefix(content.size());
}

void TransformingCopy::finish() {
    // Without this step everything behind the last replaced element would be missing, or the whole
    // text if nothing matched.
    copyUpTo(uncopied_.data() + uncopied_.size());
}

void TransformingCopy::copyUpTo(const char* end) {
    const std::string_view piece(uncopied_.data(), end);
    output_ += piece;
    uncopied_.remove_prefix(piece.size());
}

std::string transformXml(std::string_view xml, std::string_view path, std::string_view value) {
    return transformXml(xml.data(), xml.size(), path, value);
}

std::string transformXml(const char* data, std::size_t length, std::string_view path, std::string_view value) {
    XmlTransformations transformations;
    transformations.addStaticValue(path, value);
    std::string output;
    const XmlQueryResult result = readXml(data, length, XmlQuery(), transformations, output);
    // On a fault the output built so far is discarded with the exception, so callers never get a
    // partial text.
    if (result.hasError()) {
        throw std::runtime_error(std::string("Fehler beim Transformieren der XML-Daten (XPath: ").append(path) +
                                 "): " + result.getErrorMessage());
    }
    return output;
}

}  // namespace dorv::util::xml
