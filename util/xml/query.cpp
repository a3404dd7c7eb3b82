/*
 * Builds the tree of query nodes and gives access to the records that a read collected for it. A
 * result's records stand in the order in which the sub-queries were added, so an index from
 * `addSubQuery` leads straight to its record, while a path text has to be searched for.
 * Sub-results are new result objects around the records of one match and share the decoder of the
 * result they come from.
 */
#include "util/xml/query.h"

#include <algorithm>
#include <utility>

#include "util/xml/value_decoder.h"

namespace dorv::util::xml {

XmlQuery::XmlQuery() : XmlQuery("/", UNLIMITED) {}

XmlQuery::XmlQuery(std::string_view path, std::int32_t maxMatches) : path_(path), maxMatches_(maxMatches) {}

XmlQuery::XmlQuery(std::string_view path) : XmlQuery(rootAround({path, UNLIMITED})) {}

XmlQuery XmlQuery::rootAround(const XmlQuery& subQuery) {
    XmlQuery root;
    root.addSubQuery(subQuery);
    return root;
}

// With a limit of 0 the matcher turns down every location for this node and never waits for it,
// yet it takes up an index like any other node.
XmlQuery XmlQuery::empty() {
    return {"", 0};
}

std::size_t XmlQuery::addSubQuery(const XmlQuery& query) {
    subQueries_.push_back(query);
    return subQueries_.size() - 1;
}

const QueryRecord* SubQueryKey::findIn(const std::vector<QueryRecord>& records) const {
    if (const auto* index = std::get_if<std::size_t>(&key_)) {
        return *index < records.size() ? &records[*index] : nullptr;
    }
    // The text must equal the one given to the query, so "Text" does not find "/Text". A record
    // has no path before its first match and is passed over, which callers see as no matches. Of
    // several nodes with the same path, the first that matched is found.
    const auto found = std::find_if(records.begin(), records.end(), [this](const QueryRecord& record) {
        return record.path && *record.path == std::get<std::string_view>(key_);
    });
    return found == records.end() ? nullptr : &*found;
}

XmlQueryResult::XmlQueryResult(Content content) : content_(std::move(content)) {}

std::string XmlQueryResult::getNamespacePrefix(std::string_view uri) const {
    const auto entry = content_.namespacePrefixes.find(uri);
    return entry == content_.namespacePrefixes.end() ? std::string() : entry->second;
}

std::size_t XmlQueryResult::count(SubQueryKey key) const {
    return record(key).spans.size();
}

bool XmlQueryResult::getSpan(SubQueryKey key, const char*& data, std::size_t& length) const {
    const auto& spans = record(key).spans;
    if (spans.empty()) {
        // `data` and `length` keep their old values here.
        return false;
    }
    data = spans.front().data();
    length = spans.front().size();
    return true;
}

std::vector<std::string_view> XmlQueryResult::getSpans(SubQueryKey key) const {
    return record(key).spans;
}

std::string XmlQueryResult::getValue(SubQueryKey key) const {
    const QueryRecord& matches = record(key);
    return matches.spans.empty() ? std::string() : decode(matches, matches.spans.front());
}

std::vector<std::string> XmlQueryResult::getValues(SubQueryKey key) const {
    const QueryRecord& matches = record(key);
    std::vector<std::string> values;
    for (const std::string_view span : matches.spans) {
        values.push_back(decode(matches, span));
    }
    return values;
}

XmlQueryResult XmlQueryResult::getResult(SubQueryKey key) const {
    const auto& subResults = record(key).subResults;
    // Also the case for a node that matched but has no sub-queries, since nothing is stored per
    // match for it.
    if (subResults.empty()) {
        return XmlQueryResult(
            {.encodingDeclared = content_.encodingDeclared, .errorCode = NO_RESULTS, .errorMessage = "No results"});
    }
    return subResult(subResults.front());
}

std::vector<XmlQueryResult> XmlQueryResult::getResults(SubQueryKey key) const {
    std::vector<XmlQueryResult> results;
    for (const auto& records : record(key).subResults) {
        results.push_back(subResult(records));
    }
    return results;
}

const QueryRecord& XmlQueryResult::record(SubQueryKey key) const {
    // Static, because callers keep references into the record that is returned.
    static const QueryRecord withoutMatches;
    const QueryRecord* found = key.findIn(content_.records);
    return found != nullptr ? *found : withoutMatches;
}

std::string XmlQueryResult::decode(const QueryRecord& record, std::string_view span) const {
    // A read that failed early leaves no decoder. The path can be dereferenced because it is set
    // together with the first span, and callers pass only spans of this record.
    return content_.decoder ? content_.decoder->decode(span, *record.path) : std::string();
}

XmlQueryResult XmlQueryResult::subResult(const std::vector<QueryRecord>& records) const {
    // Errors and namespace prefixes stay behind: after a PARSE_ERROR a sub-result reports no
    // error, so ask the outermost result.
    return XmlQueryResult(
        {.records = records, .decoder = content_.decoder, .encodingDeclared = content_.encodingDeclared});
}

}  // namespace dorv::util::xml
