/*
 * Puts the plug-in's answers into words. For a result document, readReport builds one query from
 * the tables of pieces, runs it in a single read and lets linesOf join the values found into one
 * line per entry. For a result code, meaningOf looks the number up in a table. The tables fix both
 * the wording and the order, and the query and the lines must be built from the same one.
 */
#include "host/cli/report.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "host/plugin2/result_codes.h"
#include "host/print2/print_engine.h"
#include "util/strings.h"
#include "util/xml/reader.h"

namespace dorv::cli {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlQueryResult;
namespace code = plugin2::iface::code;

/// A child element, and the words before its text. One that is missing leaves its words out.
struct Piece {
    const char* element;
    const char* label;
};

// The order is that of the finished line. The two identifiers share a label because the same table
// serves errors and hints, and whichever is missing is left out.
constexpr Piece FINDING[] = {
    {"FachlicheFehlerId", " "},
    {"FachlicheHinweisId", " "},
    {"Feldidentifikator", ", field "},
    {"Mehrfachzeilenindex", ", row "},
    {"Untersachbereich", ", participant "},
    {"Text", ": "},
};

constexpr Piece SUCCESS[] = {
    {"Telenummer", ", tele number "},
    {"Ordnungsbegriff", ", order key "},
};

// Codes of the print engine stand beside those of the plug-in interface, since both reach the user
// as one result code. A code without a row is reported as "unknown failure".
constexpr std::pair<int, std::string_view> MEANINGS[] = {
    {code::OK, "success"},
    {code::ERRORS_FOUND, "the declaration has errors"},
    {code::HINTS_FOUND, "there are hints, but no errors"},
    {code::GENERAL_FAILURE, "general failure"},
    {code::NO_SELECT_LIST, "there is no select list"},
    {code::INCONSISTENT_STATE, "the payload is not of the expected type"},
    {code::INTERNAL_ERROR, "internal error"},
    {code::INVALID_RECIPIENT, "the recipient is not a known tax office"},
    {code::WRONG_PERIOD, "the declaration is for another year"},
    {code::DUPLICATE_TICKET, "a payload ticket occurs twice"},
    {code::WRITE_FAILED, "the payload cannot be written"},
    {code::READ_FAILED, "the declaration cannot be read"},
    {code::INSERTED_FIELD, "the declaration holds a field that only the plug-in may insert"},
    {code::SEVERAL_NUTZDATEN, "there is more than one payload in the block"},
    {code::SEVERAL_BLOCKS, "there is more than one payload block"},
    {print2::INVALID_TEMPLATE, "the print template cannot be read"},
    {print2::UNKNOWN_CLASS, "the print template names a class that the plug-in lacks"},
};

// Adds the sub-queries in the order of the pieces, so that the index of a piece is also the index
// of its result; linesOf depends on this. The number of entries is unlimited, but each piece is
// asked for once per entry.
XmlQuery queryFor(const std::string& entry, std::span<const Piece> pieces) {
    XmlQuery query("/DorvBearbeiteVorgang/" + entry, XmlQuery::UNLIMITED);
    for (const Piece& piece : pieces) {
        query.addSubQuery(XmlQuery(piece.element, 1));
    }
    return query;
}

// With the heading "error", identifier 12, field 6000021, row 2 and the text "Missing", the line
// reads "error 12, field 6000021, row 2: Missing". An entry without any of the pieces still gives
// a line with the heading alone.
std::vector<std::string> linesOf(const std::vector<XmlQueryResult>& entries, const char* heading,
                                 std::span<const Piece> pieces) {
    std::vector<std::string> lines;
    for (const XmlQueryResult& entry : entries) {
        // The reference holds only until the next emplace_back, which may move the strings; it is
        // not used beyond this round.
        std::string& line = lines.emplace_back(heading);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (entry.hasResults(i)) {
                line.append(pieces[i].label).append(entry.getValue(i));
            }
        }
        line = util::withoutControls(std::move(line));
    }
    return lines;
}

}  // namespace

Report readReport(const std::string& resultXml) {
    XmlQuery root;
    // The returned indexes are what getResults takes further down, so the results do not depend on
    // the order of these three calls.
    const std::size_t errors = root.addSubQuery(queryFor("FehlerRegelpruefung", FINDING));
    const std::size_t hints = root.addSubQuery(queryFor("Hinweis", FINDING));
    const std::size_t success = root.addSubQuery(queryFor("Erfolg", SUCCESS));
    const XmlQueryResult document = readXml(resultXml.data(), resultXml.size(), root);
    // Checked before any result is used, so a broken document raises an error and does not pass
    // for one without findings.
    if (document.hasError()) {
        throw std::runtime_error("unreadable result document: " + document.getErrorMessage());
    }
    // Only the first success entry is reported. As its line begins with "success" even when both
    // pieces are missing, an empty text reliably means that there was no such entry.
    const std::vector<std::string> successes = linesOf(document.getResults(success), "success", SUCCESS);
    return {
        .errors = linesOf(document.getResults(errors), "error", FINDING),
        .hints = linesOf(document.getResults(hints), "hint", FINDING),
        .success = successes.empty() ? "" : successes.front(),
    };
}

std::string_view meaningOf(int resultCode) {
    for (const auto& [known, meaning] : MEANINGS) {
        if (known == resultCode) {
            return meaning;
        }
    }
    return "unknown failure";
}

}  // namespace dorv::cli
