#include "comp/dorvqim2/result/result_document.h"

#include <algorithm>
#include <array>
#include <span>

#include "comp/dorvqim2/result/host_document.h"
#include "util/xml/reader.h"

namespace dorv::qim2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlQueryResult;
using util::xml::XmlStreamWriter;

constexpr char ROOT[] = "DorvBearbeiteVorgang";
constexpr char UNREADABLE[] = "Fehler beim Einlesen des XML-Dokuments";
constexpr std::size_t DEFAULT_CAP = 20;

/// What tells errors from hints in the document.
struct EntryKind {
    const char* element;
    const char* idElement;
    const char* capSetting;
    const char* missingTicket;
};

constexpr EntryKind ERRORS{"FehlerRegelpruefung", "FachlicheFehlerId", "validieren.fehler_max", "-"};
constexpr EntryKind HINTS{"Hinweis", "FachlicheHinweisId", "validieren.hinweise_max", ""};

struct Child {
    const char* element;
    std::string ResultEntry::*text;
    const char* whenEmpty = "";
};

constexpr std::array<Child, 9> childrenOf(const EntryKind& kind) {
    return {{
        {"Nutzdatenticket", &ResultEntry::nutzdatenticket, kind.missingTicket},
        {"Feldidentifikator", &ResultEntry::feldidentifikator},
        {"Mehrfachzeilenindex", &ResultEntry::mehrfachzeilenindex},
        {"LfdNrVordruck", &ResultEntry::lfdNrVordruck},
        {"Untersachbereich", &ResultEntry::untersachbereich},
        {"PrivateKennnummer", &ResultEntry::privateKennnummer},
        {"RegelName", &ResultEntry::regelName},
        {kind.idElement, &ResultEntry::fachlicheId},
        {"Text", &ResultEntry::text},
    }};
}

XmlQuery queryFor(const EntryKind& kind) {
    XmlQuery query(std::string("/") + ROOT + "[1]/" + kind.element, XmlQuery::UNLIMITED);
    for (const Child& child : childrenOf(kind)) {
        query.addSubQuery(XmlQuery(child.element, XmlQuery::UNLIMITED));
    }
    return query;
}

ResultEntry readEntry(const XmlQueryResult& match, const EntryKind& kind) {
    ResultEntry entry;
    std::size_t subQuery = 0;
    try {
        for (const Child& child : childrenOf(kind)) {
            entry.*child.text = match.getValue(subQuery++);
        }
    } catch (const std::runtime_error&) {
        // A well-formed text can refer to a character that ours cannot hold.
        throw XmlError(UNREADABLE);
    }
    return entry;
}

std::size_t capOf(const EntryKind& kind, const ISettings* settings) {
    int cap = 0;
    const bool isSet = settings && settings->getInt(kind.capSetting, cap) == 0 && cap >= 0;
    return isSet ? static_cast<std::size_t>(cap) : DEFAULT_CAP;
}

/// Answers how many entries were written.
std::size_t writeEntries(XmlStreamWriter& writer, const EntryKind& kind, std::span<const ResultEntry> entries,
                         const ISettings* settings) {
    const auto listed = entries.first(std::min(entries.size(), capOf(kind, settings)));
    for (const ResultEntry& entry : listed) {
        writer.writeStartElement(kind.element);
        for (const Child& child : childrenOf(kind)) {
            const std::string& text = entry.*child.text;
            writer.writeElementIfNotEmpty(child.element, text.empty() ? std::string_view(child.whenEmpty) : text);
        }
        writer.writeEndElement();
    }
    return listed.size();
}

void writeSuccess(XmlStreamWriter& writer, const IFlagSource& flags, const ProcessingResult& result) {
    const bool withData = flags.mitErfolgsdatenA() || flags.mitErfolgsdatenB();
    if (!withData || (result.getTeleNummer().empty() && result.getOrdnungsbegriff().empty())) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeElementIfNotEmpty("Telenummer", result.getTeleNummer());
    writer.writeElementIfNotEmpty("Ordnungsbegriff", result.getOrdnungsbegriff());
    writer.writeEndElement();
}

}  // namespace

ProcessingResult parseResultDocument(const std::string& xml) {
    ProcessingResult result;
    if (xml.empty()) {
        return result;
    }
    XmlQuery root;
    const std::size_t errors = root.addSubQuery(queryFor(ERRORS));
    const std::size_t hints = root.addSubQuery(queryFor(HINTS));
    const XmlQueryResult document = readXml(xml.data(), xml.size(), root, {}, nullptr, util::xml::SYSTEM_ENCODING);
    if (document.hasError()) {
        throw XmlError(UNREADABLE);
    }
    for (const XmlQueryResult& match : document.getResults(errors)) {
        result.addError(readEntry(match, ERRORS));
    }
    for (const XmlQueryResult& match : document.getResults(hints)) {
        result.addHint(readEntry(match, HINTS));
    }
    return result;
}

std::size_t getRelevantEntryCount() {
    const auto settings = createSettings();
    // One error rules out a success even when none is listed.
    return std::max({capOf(ERRORS, settings.get()), capOf(HINTS, settings.get()), std::size_t{1}});
}

std::string writeResultDocument(IFlagSource* flags, const ProcessingResult& result) {
    const auto settings = createSettings();
    std::string xml;
    XmlStreamWriter writer = startHostDocument(xml, ROOT);
    if (flags->mitFehlern()) {
        writeEntries(writer, ERRORS, result.getErrors(), settings.get());
    }
    const bool hintsListed =
        sindHinweiseGewuenscht(flags) && writeEntries(writer, HINTS, result.getHints(), settings.get()) > 0;
    if (result.getErrors().empty() && !hintsListed) {
        writeSuccess(writer, *flags, result);
    }
    writer.writeEndDocument();
    util::xml::maskForbiddenCharacters(xml);
    return xml;
}

}  // namespace dorv::qim2
