#pragma once

// Gathers the records of a query while the reader shows it each attribute and, at its end, each element.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/path.h"
#include "util/xml/query.h"

namespace dorv::util::xml {

/// One node of the query. It holds what its sub-queries found within its own current match.
class QueryMatcher {
public:
    explicit QueryMatcher(const XmlQuery& query, const Path& parent = {});

    /// Records `span` for every sub-query, at any depth, that matches the location. Returns whether one did.
    bool visit(const Path& location, std::string_view span);
    /// Whether all sub-queries have all the matches that they ask for.
    bool isComplete() const { return areComplete(records_); }
    /// One record per sub-query. The matcher starts afresh.
    std::vector<QueryRecord> takeRecords();

private:
    bool offer(const Path& location, std::string_view span, QueryRecord& record);
    bool areComplete(const std::vector<QueryRecord>& records) const;

    Path steps_;
    std::shared_ptr<const std::string> path_;
    std::size_t maxMatches_;
    std::vector<QueryMatcher> children_;
    std::vector<QueryRecord> records_;
};

}  // namespace dorv::util::xml
