/*
 * Changes a declaration so that many results still get past the parser and reach the rules.
 * mutateDeclaration draws one or more changes from a weighted table: adding fields, changing a
 * field's value, disturbing the headers, toggling a host option, or a general XML change. They all
 * edit the one text held by the XmlMutator, and locate their targets as spans of offsets into it.
 * A span is good only until the text before or within it changes, so each change finds its spans
 * afresh.
 */
#include "fuzz/declaration_mutator.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/header_values.h"
#include "fuzz/require.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/format_definition.h"
#include "talv_2015/meta/meta.h"
#include "tests/support/tax_offices.h"

namespace dorv::fuzz {
namespace {

using mirdakrules_25_0::MetaFeld;
using Span = XmlMutator::Span;

// clang-format off
/// Every format of the data type accepts some of these.
constexpr const char* VALUES[] = {
    "0,00", "0,01", "-0,01", "1,00", "-1,00", "410,00", "2050,00", "200000,00", "-200000,00", "999999999,99",
    "999999999999,99", "-999999999999,99", "0", "1", "2", "3", "12", "27", "99", "100", "-1", "999999999999", "X", "O",
    "S", "77", "01", "2015", "12345", "120000", "20160301", "01.01", "29.02", "31.12", "01.01.", "31.12.", "01.01.2015",
    "31.12.2016", "01.01-31.12", "01.01.-31.12.", "01.07.2015-30.06.2016", "9901", "9802", "9901012345671",
    "9802012345674", "47136925840", "04713692541", "Erika Muster", "$Feld$"};
// Used in place of a valid position. 100000 is one above the highest participant that addFields
// asks for, 2147483647 and -2147483648 are the ends of the signed 32-bit range, and 4294967297 is
// 2^32 + 1, which turns into 1 when cut to 32 bits.
constexpr const char* ODD_POSITIONS[] = {
    "", "0", "2", "99", "100", "500", "99999", "100000", "-1", "-2", "2147483647", "-2147483648", "4294967297", "x"};
// clang-format on
/// Characters that a parser changes where they stand raw, and two that only XML 1.1 allows.
constexpr std::string_view CHARACTER_REFERENCES[] = {"&#1;", "&#9;", "&#10;", "&#13;", "&#27;"};
// Has to stay a subset of CHARACTER_REFERENCES: addCharacterReference looks its choice up here to
// decide whether to raise the XML version.
constexpr std::string_view XML_11_REFERENCES[] = {"&#1;", "&#27;"};
/// For the text of a value: elements, and what is none.
constexpr const char* INSERTIONS[] = {"<x/>", "<Zusatz/>", "<x>1</x>", "<!--x-->", "<![CDATA[x]]>", "<?x?>"};

// Filters VALUES through the field's own validation, where an empty answer means accepted. The
// result is cached per format definition, so the first field with a format decides for all that
// share it. An empty list marks a format not yet filled, and the check below keeps that from being
// a lasting state. The returned reference stays good, because a std::map does not move its
// entries.
const std::vector<const char*>& fittingValues(const MetaFeld& field) {
    static std::map<const void*, std::vector<const char*>> byFormat;
    std::vector<const char*>& values = byFormat[field.getFormatDefinition()];
    if (values.empty()) {
        const mirdakrules_25_0::DarstellungsOptionen plain(',', {}, 2015);
        const mirdakrules_25_0::test::TaxOffices offices;
        std::ranges::copy_if(VALUES, std::back_inserter(values),
                             [&](const char* value) { return field.validiere(value, &plain, &offices).empty(); });
        require(!values.empty(), "the mutator has a value for every field", field.getUniqueName());
    }
    return values;
}

/// A row, a form number or a participant: mostly a low one, so that values meet.
std::string position(XmlMutator& mutator, int highest) {
    if (mutator.oneIn(50)) {
        return mutator.oneOf(ODD_POSITIONS);
    }
    // With a highest of 99999 the usual result is 1, 2 or 3; with a highest of 2 it is 1 or 2, so
    // the low choice does not exceed the limit.
    return std::to_string(mutator.oneIn(10) ? highest : 1 + mutator.below(std::min(highest, 3)));
}

// Builds one field in the dialect that the text already uses. With forms, a Vordruck around the
// field carries the form number and a Kz inside it the participant; in the flat dialect the field
// carries the form number itself and a Usb around it the participant. The participant is left out
// for fields without a sub-area.
std::string fieldXml(XmlMutator& mutator, const MetaFeld& field, const std::string& participant) {
    const std::string start = "<Feld nr=\"" + field.getUniqueName() + "\" index=\"" +
                              position(mutator, field.getMaxZeile()) + "\" wert=\"" +
                              mutator.oneOf(fittingValues(field)) + "\"";
    const std::string formNumber = " lfdNr=\"" + position(mutator, field.getMaxIndizes().front()) + "\"";
    if (hasForms(mutator.text())) {
        const std::string end = field.hatUSB() ? "><Kz usb=\"" + participant + "\"/></Feld>" : "/>";
        return "<Vordruck" + formNumber + ">" + start + end + "</Vordruck>\n";
    }
    const std::string xml = start + formNumber + (mutator.oneIn(20) ? " alias=\"A\"/>" : "/>");
    return (field.hatUSB() ? "<Usb nr=\"" + participant + "\">" + xml + "</Usb>" : xml) + "\n";
}

/// Neighbours, because those are what the rules compare.
void addFields(XmlMutator& mutator) {
    const std::size_t end = mutator.text().find("</Jahressteuererklaerung");
    if (end == std::string_view::npos) {
        return;
    }
    const auto fields = dorv_77_2015::getMetaInstanz()->getFelder();
    // Drawn once for the whole group, so that the added fields with a sub-area belong to the same
    // participant.
    const std::string participant = position(mutator, 99999);
    // Starts anywhere and steps by 1 to 3, so from index 10 the next field is 11, 12 or 13.
    for (std::size_t i = mutator.below(fields.size()); i < fields.size(); i += 1 + mutator.below(3)) {
        // A second value in one place would end the read.
        if (mutator.oneIn(5) || !contains(mutator.text(), '"' + fields[i].getUniqueName() + '"')) {
            // An insertion at end pushes the closing tag back, so end stays a valid place inside
            // the element and needs no new search. Later fields therefore stand before earlier
            // ones. The quotes in the check above keep a name from matching as part of a longer
            // one.
            mutator.replace({end}, fieldXml(mutator, fields[i], participant));
        }
        if (mutator.oneIn(4)) {
            break;
        }
    }
}

void changeFieldValue(XmlMutator& mutator) {
    const std::vector<Span> numbers = mutator.between("<Feld nr=\"", '"');
    if (numbers.empty()) {
        return;
    }
    const Span number = mutator.oneOf(numbers);
    const MetaFeld* field = dorv_77_2015::getMetaInstanz()->findeFeld(mutator.text(number));
    const std::vector<Span> values = mutator.between("wert=\"", '"');
    // Finds the value that belongs to the number: the first one that begins behind it. With a
    // number at 100 and values at 40, 130 and 200, that is the one at 130. The search needs the
    // spans in ascending order.
    const auto value = std::ranges::upper_bound(values, number.begin, {}, &Span::begin);
    // A number that the metadata do not know has no format to choose values for, so the text stays
    // as it is.
    if (field != nullptr && value != values.end()) {
        mutator.replace(*value, mutator.oneIn(3) ? mutator.mutatedValue(mutator.text(*value))
                                                 : mutator.oneOf(fittingValues(*field)));
    }
}

/// Each start tag of an element with this local name, without a prefix, as the declarations have it.
std::vector<Span> startTags(std::string_view xml, std::string_view name) {
    std::vector<Span> tags;
    const std::string start = '<' + std::string(name);
    for (std::size_t at = xml.find(start); at != std::string_view::npos; at = xml.find(start, at + 1)) {
        const std::size_t after = at + start.size();
        const std::size_t end = xml.find('>', after);
        if (end == std::string_view::npos) {
            break;
        }
        // The name has to end here, or a search for one element would also find those whose names
        // merely begin the same way. Reading xml[after] is within bounds because a closing bracket
        // was found at or behind it.
        if (std::string_view(" >/").find(xml[after]) != std::string_view::npos) {
            tags.push_back({at, end + 1 - at});
        }
    }
    return tags;
}

// Both spans are offsets into the whole text, with the inner one lying within the outer. For a
// start tag of 5 characters at 10, a text of 3 and an end tag of 6, whole is 14 long from 10 and
// text is 3 long from 15.
struct HeaderElement {
    Span whole;
    /// All between its start and its end tag.
    Span text;
};

/// Those whose text is a value, and that have a text.
std::vector<HeaderElement> headerElements(const XmlMutator& mutator) {
    const std::string_view xml = mutator.text();
    std::vector<HeaderElement> elements;
    for (const HeaderValue& value : headerValues()) {
        if (!value.attribute.empty()) {
            continue;
        }
        const std::string end = "</" + std::string(value.element) + ">";
        for (const Span tag : startTags(xml, value.element)) {
            const std::size_t textBegin = tag.begin + tag.size;
            const std::size_t textEnd = xml.find(end, textBegin);
            // A self-closing tag has no text of its own, and the end tag found behind it would
            // belong to another element.
            if (!mutator.text(tag).ends_with("/>") && textEnd != std::string_view::npos) {
                elements.push_back({{tag.begin, textEnd + end.size() - tag.begin}, {textBegin, textEnd - textBegin}});
            }
        }
    }
    return elements;
}

/// The values of the attributes of the headers.
std::vector<Span> headerAttributes(const XmlMutator& mutator) {
    std::vector<Span> values;
    for (const HeaderValue& value : headerValues()) {
        if (value.attribute.empty()) {
            continue;
        }
        // The leading space keeps the name from matching the tail of a longer attribute name.
        const std::string start = ' ' + std::string(value.attribute) + "=\"";
        for (const Span tag : startTags(mutator.text(), value.element)) {
            const std::string_view text = mutator.text(tag);
            const std::size_t at = text.find(start);
            const std::size_t end = at == std::string_view::npos ? at : text.find('"', at + start.size());
            if (end != std::string_view::npos) {
                // The offsets found are relative to the tag, so its begin is added. With a tag at
                // 100, a match at 8 of 5 characters and the closing quote at 17, the value begins
                // at 113 and is 4 long.
                values.push_back({tag.begin + at + start.size(), end - at - start.size()});
            }
        }
    }
    return values;
}

// Swaps the single digit behind "1." where the declaration is written in this form. A text without
// any declaration counts as 1.0 already, so one is added only for the newer version, and at offset
// 0, because XML allows it nowhere else. A declaration in another form is left alone.
void setXmlVersion(XmlMutator& mutator, bool isNewer) {
    constexpr std::string_view DECLARATION = "<?xml version=\"1.";
    if (mutator.text().starts_with(DECLARATION)) {
        mutator.replace({DECLARATION.size(), 1}, isNewer ? "1" : "0");
    } else if (isNewer && !mutator.text().starts_with("<?xml")) {
        mutator.replace({0}, "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?>");
    }
}

void switchXmlVersion(XmlMutator& mutator) {
    setXmlVersion(mutator, !mutator.text().starts_with("<?xml version=\"1.1"));
}

/// Into a value of the headers, or now and then of a field.
void addCharacterReference(XmlMutator& mutator) {
    std::vector<Span> values = mutator.oneIn(4) ? mutator.between("wert=\"", '"') : headerAttributes(mutator);
    for (const HeaderElement& element : headerElements(mutator)) {
        values.push_back(element.text);
    }
    if (values.empty()) {
        return;
    }
    const Span value = mutator.oneOf(values);
    const std::string_view reference = mutator.oneOf(CHARACTER_REFERENCES);
    // The + 1 makes the place behind the last character possible too, and gives an empty value its
    // one place. This insertion has to come before the version change, which may put a declaration
    // at the front and shift every offset.
    mutator.replace({value.begin + mutator.below(value.size + 1)}, std::string(reference));
    // Mostly with the version that allows it, since a text that XML does not allow goes no further than the parser.
    if (std::ranges::find(XML_11_REFERENCES, reference) != std::end(XML_11_REFERENCES) && !mutator.oneIn(4)) {
        setXmlVersion(mutator, true);
    }
}

void repeatHeaderElement(XmlMutator& mutator) {
    const std::vector<HeaderElement> elements = headerElements(mutator);
    if (elements.empty()) {
        return;
    }
    const HeaderElement element = mutator.oneOf(elements);
    std::string copy(mutator.text(element.whole));
    // Mostly with another text, which shows the one that is taken.
    if (!mutator.oneIn(3)) {
        // The copy starts at the element, so the text's offset is taken relative to it: 15 - 10 =
        // 5 in a copy of an element at 10.
        copy.replace(element.text.begin - element.whole.begin, element.text.size,
                     mutator.mutatedValue(mutator.text(element.text)));
    }
    // Goes directly before or behind the original, so either the first or the last of the two can
    // be the altered one.
    mutator.replace({element.whole.begin + (mutator.oneIn(2) ? 0 : element.whole.size)}, copy);
}

void putIntoHeaderText(XmlMutator& mutator) {
    const std::vector<HeaderElement> elements = headerElements(mutator);
    if (elements.empty()) {
        return;
    }
    const Span text = mutator.oneOf(elements).text;
    // Either a whole header element, possibly the very one that is being changed, or a fixed
    // piece. It is copied into a string first, because the mutator's views point into the text
    // about to change.
    const std::string inserted =
        mutator.oneIn(3) ? std::string(mutator.text(mutator.oneOf(elements).whole)) : mutator.oneOf(INSERTIONS);
    mutator.replace({text.begin + mutator.below(text.size + 1)}, inserted);
}

void changeHeader(XmlMutator& mutator) {
    // Function pointers drawn with equal chance; listing addCharacterReference twice gives it two
    // shares of five.
    constexpr void (*CHANGES[])(XmlMutator&) = {switchXmlVersion, addCharacterReference, addCharacterReference,
                                                repeatHeaderElement, putIntoHeaderText};
    mutator.oneOf(CHANGES)(mutator);
}

// Takes out the first such instruction before adding one, so repeated calls do not pile them up.
// The new one goes to the very end, since XML allows processing instructions behind the root
// element.
void setOption(XmlMutator& mutator, std::string_view option, bool isWanted) {
    const std::string instruction = "<?host " + std::string(option) + "?>";
    if (const std::size_t at = mutator.text().find(instruction); at != std::string_view::npos) {
        mutator.replace({at, instruction.size()}, "");
    }
    if (isWanted) {
        mutator.replace({mutator.text().size()}, instruction);
    }
}

void toggleOption(XmlMutator& mutator) {
    const std::string_view option = mutator.oneIn(20) ? OTHER_DIALECT : mutator.oneOf(OPTIONS).first;
    setOption(mutator, option, !contains(mutator.text(), option));
}

// Wraps the member function so that it fits the table of plain function pointers below.
void changeAnything(XmlMutator& mutator) {
    mutator.changeAnything();
}

}  // namespace

void mutateDeclaration(XmlMutator& mutator) {
    // The repeats are weights: of twelve shares, four go to changeAnything, three to addFields,
    // two each to field values and headers, and one to the options.
    constexpr void (*CHANGES[])(XmlMutator&) = {addFields,        addFields,      addFields,      changeFieldValue,
                                                changeFieldValue, changeHeader,   changeHeader,   changeAnything,
                                                changeAnything,   changeAnything, changeAnything, toggleOption};
    // A run costs far more than a change.
    do {
        mutator.oneOf(CHANGES)(mutator);
    } while (mutator.oneIn(2));
    // Comes after all changes, so this draw alone settles whether the option is added, and mostly
    // it is taken out.
    setOption(mutator, PRINT, mutator.oneIn(12));
}

}  // namespace dorv::fuzz
