/*
 * Sorts each visited piece of source into the records of the query nodes whose path it matches. An
 * element is shown at its end, after everything inside it, so a node first collects its
 * sub-queries' finds in its own `records_` and hands them over once its own match arrives. This
 * needs visits in document order, with contents before their element.
 */
#include "util/xml/query_matcher.h"

#include <utility>

namespace dorv::util::xml {

QueryMatcher::QueryMatcher(const XmlQuery& query, const Path& parent)
    : steps_(parsePath(query.getPath(), parent)),
      path_(std::make_shared<const std::string>(query.getPath())),
      // UNLIMITED becomes a count that is never reached.
      maxMatches_(static_cast<std::size_t>(query.getMaxMatches())),
      records_(query.getSubQueries().size()) {
    for (const XmlQuery& subQuery : query.getSubQueries()) {
        children_.emplace_back(subQuery, steps_);
    }
}

bool QueryMatcher::visit(const Path& location, std::string_view span) {
    bool matched = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Without short-circuit, since one location may match several sub-queries.
        matched |= children_[i].offer(location, span, records_[i]);
    }
    return matched;
}

std::vector<QueryRecord> QueryMatcher::takeRecords() {
    return std::exchange(records_, std::vector<QueryRecord>(children_.size()));
}

bool QueryMatcher::offer(const Path& location, std::string_view span, QueryRecord& record) {
    if (record.spans.size() >= maxMatches_) {
        return false;
    }
    const PathMatch match = matchPath(steps_, location);
    if (match != PathMatch::FULL) {
        // Below a possible match: for /List/Entry, a Text inside it goes to the children and waits
        // in `records_` until the Entry ends.
        return match == PathMatch::INSIDE && visit(location, span);
    }
    record.path = path_;
    record.spans.push_back(span);
    if (!children_.empty()) {
        // Keeps `subResults` parallel to `spans` and leaves nothing for the next match to inherit.
        record.subResults.push_back(takeRecords());
    }
    return true;
}

bool QueryMatcher::areComplete(const std::vector<QueryRecord>& records) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const QueryMatcher& child = children_[i];
        const QueryRecord& record = records[i];
        // An UNLIMITED child always falls short here, so the read goes on to the end of the text.
        if (record.spans.size() < child.maxMatches_ ||
            (!record.subResults.empty() && !child.areComplete(record.subResults.back()))) {
            return false;
        }
    }
    return true;
}

}  // namespace dorv::util::xml
