// A declaration in either dialect through read, process, write and print, with the log on. What it reads of the headers
// must be what a bare parse sees in the text, and what passes the check must be written. What it writes is read back
// in both dialects, which must give the values exactly and agree with each other.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/vorsatz.h"
#include "comp/dorvqim2/result/result_document.h"
#include "comp/dorvqim2/result/return_codes.h"
#include "fuzz/bare_parse.h"
#include "fuzz/declaration_mutator.h"
#include "fuzz/header_values.h"
#include "fuzz/require.h"
#include "fuzz/rig.h"

namespace dorv::fuzz {
namespace {

/// The rules are rows that share their code, so to libFuzzer one is like another. These tell it when a new one fires.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t firedRules[1 << 14];

void countFiredRules(const std::string& resultXml) {
    const qim2::ProcessingResult result = qim2::parseResultDocument(resultXml);
    for (const auto* findings : {&result.getErrors(), &result.getHints()}) {
        for (const qim2::ResultEntry& finding : *findings) {
            firedRules[std::hash<std::string>()(finding.fachlicheId) % std::size(firedRules)] = 1;
        }
    }
}

std::size_t countValues(standin::ProcessingData& data) {
    const qim2::QIMErklDaten& block = declarationOf(data);
    return block.getWerte().size() + block.getNichtParsbareUntersachbereiche().size();
}

/// Whether the reader kept a value that it could not place, for the checks to report.
bool hasUnplacedValue(standin::ProcessingData& data) {
    const qim2::QIMErklDaten& block = declarationOf(data);
    return !block.getNichtParsbareUntersachbereiche().empty() ||
           std::ranges::any_of(block.getWerte().getNamen(),
                               [](const qim2::FeldAnzahl& field) { return !field.name.starts_with('/'); });
}

/// Each value of the headers, as the reader took it, is given once, and is all of its element's text (or its
/// attribute) as a parser sees it: neither a repeated element nor one inside the text may change it. Answers how many
/// of them the block keeps among its fields.
std::size_t requireHeadersAsGiven(const qim2::QIMErklDaten& block, const Outline& outline, bool isInForms) {
    std::size_t amongFields = 0;
    for (const HeaderValue& value : headerValues()) {
        if (value.isOnlyInForms && !isInForms) {
            continue;
        }
        std::vector<const NamedElement*> given;
        for (const NamedElement& element : outline.named) {
            if (element.path.ends_with('/' + std::string(value.element)) && partOf(element.path) == value.part) {
                given.push_back(&element);
            }
        }
        require(given.size() <= 1, "a value of the headers is given once",
                std::string(value.element) + " in " + std::string(value.part));

        // Nothing when the element or its attribute is absent.
        std::optional<std::string> text;
        if (!given.empty()) {
            const NamedElement& element = *given.front();
            const auto attribute = element.attributes.find(value.attribute);
            if (value.attribute.empty()) {
                text = element.text;
            } else if (attribute != element.attributes.end()) {
                text = attribute->second;
            }
        }
        const std::string read = value.read(block);
        // Where the record header does not give it, a field may.
        require(read == text.value_or("") || (value.isField && !text),
                "a value of the headers is the whole text of its element",
                value.name() + ": read \"" + read + "\", given \"" + text.value_or("(nothing)") + '"');
        amongFields += value.isField && text ? 1 : 0;
    }
    return amongFields;
}

void requireFullyRead(standin::ProcessingData& data, bool hasWarned) {
    const std::string_view xml = data.getXml();
    const Outline outline = bareParse(xml, {}, headerElementNames());
    require(outline.wellFormed, "only a text that is well-formed to its end is read");

    const std::string_view payload = data.getNutzdatenBereich();
    require(payload.data() >= xml.data() && payload.data() + payload.size() <= xml.data() + xml.size(),
            "the payload's span lies in the text");

    std::size_t fields = 0;
    for (const auto& [path, count] : outline.elements) {
        fields += path.find("/Nutzdatenblock/") != std::string::npos && path.ends_with("/Feld") ? count : 0;
    }
    // A field that gives a value of the record header is a value of its own, which the header's element must not
    // replace.
    fields += requireHeadersAsGiven(declarationOf(data), outline, isReadAsForms(xml));
    require(hasWarned || countValues(data) >= fields, "no field is dropped without a warning");
}

/// Whether it succeeds.
bool write(standin::ProcessingData& data, bool isFaultless) {
    const int resultCode = Rig::get().service().writeNds(data);
    require(resultCode == code::OK || !isFaultless, "a declaration that passes the check is written",
            "write answers " + std::to_string(resultCode));
    require(bareParse(data.getNdsXml(), "ISO-8859-15").wellFormed, "the payload is well-formed", data.getNdsXml());
    return resultCode == code::OK;
}

std::string attribute(std::string_view element, std::string_view name) {
    const std::string key = ' ' + std::string(name) + "=\"";
    const std::size_t start = element.find(key);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t begin = start + key.size();
    return std::string(element.substr(begin, element.find('"', begin) - begin));
}

/// The written payload, which is in the form dialect, said in the flat one. Only the writer's own layout is known.
std::string flatOf(std::string_view payload) {
    std::string flat;
    std::string formNumber;
    std::size_t at = 0;
    for (std::size_t start = payload.find('<'); start != std::string_view::npos; start = payload.find('<', at)) {
        flat += payload.substr(at, start - at);
        at = payload.find('>', start) + 1;
        const std::string_view element = payload.substr(start, at - start);
        if (element.starts_with("<Vordruck ")) {
            formNumber = attribute(element, "lfdNr");
        } else if (element.starts_with("<TeleNummer>")) {
            // The flat dialect may not bring one.
            at = payload.find("</TeleNummer>", at) + std::string_view("</TeleNummer>").size();
        } else if (element.starts_with("<Feld ")) {
            std::string field = "<Feld nr=\"" + attribute(element, "nr") + "\" lfdNr=\"" + formNumber + "\" index=\"" +
                                attribute(element, "index") + "\" wert=\"" + attribute(element, "wert") + "\"/>";
            if (!element.ends_with("/>")) {
                const std::size_t mark = payload.find("<Kz ", at);
                const std::string participant = attribute(payload.substr(mark, payload.find('>', mark) - mark), "usb");
                at = payload.find("</Feld>", mark) + std::string_view("</Feld>").size();
                field = "<Usb nr=\"" + participant + "\">" + field + "</Usb>";
            }
            flat += field;
        } else if (element != "</Vordruck>" && element != "<TeleNummer/>") {
            flat += element;
        }
    }
    return flat + std::string(payload.substr(at));
}

std::string differenceOfHeader(const qim2::QIMErklDaten& readBack, const qim2::QIMErklDaten& written) {
    for (const HeaderValue& value : headerValues()) {
        // The payload leaves out the return transmission and the declaration's version; the fields compare the rest.
        const bool isWritten =
            !value.isField && value.part != "Rueckuebermittlung" && value.element != "Jahressteuererklaerung";
        if (isWritten && value.read(readBack) != value.read(written)) {
            return value.name() + ": read back \"" + value.read(readBack) + "\", written \"" + value.read(written) +
                   '"';
        }
    }
    return {};
}

bool isDigits(std::string_view text, std::size_t size) {
    return text.size() == size && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string described(const qim2::FeldWerte::Zeiger& value) {
    if (!value.gueltig()) {
        return "nothing";
    }
    const qim2::Stelle& place = value.stelle();
    return value.name() + " (" + std::to_string(place.usb) + ", " + std::to_string(place.lfdNr) + ", " +
           std::to_string(place.index) + ") = \"" + std::string(value.wert()) + '"';
}

/// How a written payload that was read back differs from what was written; empty when it does not. The record header
/// is written whole, so an empty value stands for one that is absent.
std::string differenceOfReadBack(const qim2::QIMErklDaten& readBack, const qim2::QIMErklDaten& written) {
    // The writer puts in the present where there is no date, midnight where there is no time, and zeros where either
    // is malformed. The record header, whose values are always errors elsewhere, has a value only in its one place.
    const bool isDated = isDigits(written.getErstelldatum(), 8) && isDigits(written.getErstellzeit(), 6);
    const auto isUnwritten = [isDated](const qim2::FeldWerte::Zeiger& value) {
        const qim2::Stelle& place = value.stelle();
        const bool isHeader = value.name().starts_with(qim2::vorsatz::PFAD);
        const bool isDate = value.name().ends_with("/Erstelldatum") || value.name().ends_with("/Erstellzeit");
        return value.wert().empty() ||
               (isHeader && (place != qim2::Stelle{.usb = qim2::OHNE_UNTERSACHBEREICH, .lfdNr = 1, .index = 1} ||
                             (isDate && !isDated)));
    };
    const auto skipUnwritten = [&](qim2::FeldWerte::Zeiger& value) {
        while (value.gueltig() && isUnwritten(value)) {
            value.weiter();
        }
    };
    auto one = readBack.getWerte().anfang();
    auto other = written.getWerte().anfang();
    for (skipUnwritten(one), skipUnwritten(other); one.gueltig() || other.gueltig();
         skipUnwritten(one), skipUnwritten(other)) {
        if (!one.gueltig() || !other.gueltig() || one.name() != other.name() || one.stelle() != other.stelle() ||
            one.wert() != other.wert()) {
            return "read back " + described(one) + ", written " + described(other);
        }
        one.weiter();
        other.weiter();
    }
    return differenceOfHeader(readBack, written);
}

struct Run {
    standin::ProcessingData data;
    int resultCode = code::OK;
    qim2::ProcessingResult result;
    std::string payload;
};

/// Processes and writes a payload that was written before, read in one dialect.
void rerun(Run& run, const standin::Flags& flags) {
    Rig& rig = Rig::get();
    run.data.flags = flags;
    std::string resultXml;
    run.resultCode = rig.process(run.data, resultXml);
    run.result = qim2::parseResultDocument(resultXml);
    if (qim2::isProcessingOk(run.resultCode)) {
        require(rig.service().writeNds(run.data) == code::OK, "a payload that was written once is written again",
                run.data.getXml());
        run.payload = masked(run.data.getNdsXml(), declarationOf(run.data));
    }
}

/// The written payload is one declaration in both dialects: read back, each gives the same values, findings and
/// payload.
void requireDialectsAgree(standin::ProcessingData& data) {
    constexpr std::string_view START =
        R"(<?xml version="1.0" encoding="ISO-8859-15"?><Mirdak><TransferHeader/><DatenTeil>)";
    constexpr std::string_view END = "</DatenTeil></Mirdak>";
    const std::string& payload = data.getNdsXml();
    Run forms{standin::ProcessingData(std::string(START) + payload + std::string(END))};
    Run flat{standin::ProcessingData(std::string(START) + flatOf(payload) + std::string(END))};

    Rig& rig = Rig::get();
    require(rig.service().readNds(forms.data, nullptr) == code::OK, "a written payload is read back", payload);
    const std::string difference = differenceOfReadBack(declarationOf(forms.data), declarationOf(data));
    require(difference.empty(), "a written payload gives the values again", difference + '\n' + payload);
    require(rig.service().readKds(flat.data, nullptr) == code::OK, "a written payload is read in the flat dialect",
            flat.data.getXml());
    require(declarationOf(flat.data) == declarationOf(forms.data), "both dialects give the same values",
            flat.data.getXml());

    rerun(forms, data.flags);
    rerun(flat, data.flags);
    require(forms.resultCode == flat.resultCode, "both dialects give the same result code", payload);
    require(forms.result.getErrors() == flat.result.getErrors() && forms.result.getHints() == flat.result.getHints(),
            "both dialects give the same findings", payload);
    require(forms.payload == flat.payload, "both dialects give the same payload", forms.payload + '\n' + flat.payload);
}

void run(standin::ProcessingData& data) {
    Rig& rig = Rig::get();
    rig.log().hasWarned = false;
    const int readCode =
        isReadAsForms(data.getXml()) ? rig.service().readNds(data, nullptr) : rig.service().readKds(data, nullptr);
    const bool isUnplaced = readCode == code::OK && hasUnplacedValue(data);
    if (readCode == code::OK) {
        requireFullyRead(data, rig.log().hasWarned);
    }

    // A host should stop after a failure, but one that goes on must not be told of a success.
    std::string resultXml;
    const int resultCode = rig.process(data, resultXml);
    if (readCode != code::OK) {
        require(!qim2::isProcessingOk(resultCode), "what was not read is not processed");
        require(rig.service().writeNds(data) != code::OK, "what was not read is not written");
        require(!isPrinted(data.getXml()) || !rig.print(data), "what was not read is not printed");
        return;
    }
    countFiredRules(resultXml);
    require(!isUnplaced || resultCode != code::OK || !data.flags.fehler, "a value without a place is no success",
            resultXml);

    const bool isFaultless = resultCode == code::OK && data.flags.fehler && !data.flags.ersteSeiteDruck;
    if (write(data, isFaultless)) {
        requireDialectsAgree(data);
    }
    if (isPrinted(data.getXml())) {
        require(rig.print(data) || !isFaultless, "a faultless declaration is printed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    standin::ProcessingData data({bytes, bytes + size});
    data.flags = flagsOf(data.getXml());
    run(data);
    Rig::get().requireUnharmed();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    XmlMutator mutator(bytes, size, seed);
    mutateDeclaration(mutator);
    return mutator.store(bytes, size, maxSize);
}

}  // namespace dorv::fuzz
