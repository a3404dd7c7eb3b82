#pragma once

// What to pick out of an XML text, and what `readXml` (reader.h) found. Paths are described in path.h.
//
//     XmlQuery entry("/List/Entry", XmlQuery::UNLIMITED);
//     const auto text = entry.addSubQuery(XmlQuery("Text", 1));
//     XmlQuery root;
//     const auto entries = root.addSubQuery(entry);
//     for (const XmlQueryResult& one : readXml(data, length, root).getResults(entries)) { use(one.getValue(text)); }

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dorv::util::xml {

class ValueDecoder;

class XmlQuery {
public:
    static constexpr std::int32_t UNLIMITED = -1;

    /// A root. It is never matched itself; only its sub-queries are.
    XmlQuery();
    /// A node. Its path continues its parent's, and at most `maxMatches` are recorded per match of the parent.
    XmlQuery(std::string_view path, std::int32_t maxMatches);
    /// A root around one unlimited node with that path.
    explicit XmlQuery(std::string_view path);
    static XmlQuery rootAround(const XmlQuery& subQuery);
    /// A placeholder without path and matches.
    static XmlQuery empty();

    /// Adds a copy, so a node must be complete before it is added. Returns the index under which a result answers it.
    std::size_t addSubQuery(const XmlQuery& query);

    const std::string& getPath() const { return path_; }
    std::int32_t getMaxMatches() const { return maxMatches_; }
    const std::vector<XmlQuery>& getSubQueries() const { return subQueries_; }

private:
    std::vector<XmlQuery> subQueries_;
    std::string path_;
    std::int32_t maxMatches_;
};

/// The matches of one query node within one match of its parent.
struct QueryRecord {
    /// Null as long as nothing has matched.
    std::shared_ptr<const std::string> path;
    /// The source text between an element's tags or an attribute's quotes.
    std::vector<std::string_view> spans;
    /// Per match, one record for each sub-query.
    std::vector<std::vector<QueryRecord>> subResults;
};

/// Names a sub-query by its index or by its path text.
class SubQueryKey {
public:
    SubQueryKey(std::integral auto index) : key_(static_cast<std::size_t>(index)) {}
    SubQueryKey(const std::convertible_to<std::string_view> auto& path) : key_(std::string_view(path)) {}

    /// Null where there is no such record.
    const QueryRecord* findIn(const std::vector<QueryRecord>& records) const;

private:
    std::variant<std::size_t, std::string_view> key_;
};

/// Points into the text that was read, as its sub-results do. An unknown sub-query counts as one without matches.
class XmlQueryResult {
public:
    enum ErrorCode { NO_ERROR = 0, WRONG_ENCODING = 1, PARSER_FAILURE = 2, PARSE_ERROR = 3, NO_RESULTS = 5 };

    struct Content {
        std::vector<QueryRecord> records;
        std::shared_ptr<const ValueDecoder> decoder;
        /// From URI to the prefix last declared for it.
        std::map<std::string, std::string, std::less<>> namespacePrefixes;
        bool encodingDeclared = false;
        ErrorCode errorCode = NO_ERROR;
        std::string errorMessage;
    };

    XmlQueryResult() = default;
    explicit XmlQueryResult(Content content);

    /// After a PARSE_ERROR the matches before it are still there.
    bool hasError() const { return content_.errorCode != NO_ERROR; }
    ErrorCode getErrorCode() const { return content_.errorCode; }
    const std::string& getErrorMessage() const { return content_.errorMessage; }
    bool isEncodingDeclared() const { return content_.encodingDeclared; }
    /// Empty for an unknown URI, and always in a sub-result.
    std::string getNamespacePrefix(std::string_view uri) const;

    std::size_t count(SubQueryKey key) const;
    bool hasResults(SubQueryKey key) const { return count(key) != 0; }
    /// The source text of the first match, if there is one.
    bool getSpan(SubQueryKey key, const char*& data, std::size_t& length) const;
    std::vector<std::string_view> getSpans(SubQueryKey key) const;
    /// The first match's first child node, decoded: "a<b/>c" gives "a". Throws std::runtime_error when that fails.
    std::string getValue(SubQueryKey key) const;
    std::vector<std::string> getValues(SubQueryKey key) const;
    /// The answers to a node's own sub-queries within its first match, or NO_RESULTS.
    XmlQueryResult getResult(SubQueryKey key) const;
    std::vector<XmlQueryResult> getResults(SubQueryKey key) const;

private:
    const QueryRecord& record(SubQueryKey key) const;
    std::string decode(const QueryRecord& record, std::string_view span) const;
    XmlQueryResult subResult(const std::vector<QueryRecord>& records) const;

    Content content_;
};

}  // namespace dorv::util::xml
