#pragma once

// A list of values as the text that a host would hand over, in either dialect. The values need no escaping.
//
//     flatXml(completeDeclaration(2, 5))

#include <string>

#include "tests/support/complete_declaration.h"

namespace dorv_77_2015::test {

inline bool inRecordHeader(const DeclaredValue& value) {
    return value.form == "Vorsatzdat";
}

inline bool isHeaderAttribute(const DeclaredValue& value) {
    return value.field == "unterfallart" || value.field == "vorgang" || value.field == "ordNrArt";
}

inline std::string recordHeaderXml(const Declaration& declaration) {
    std::string attributes;
    std::string elements;
    for (const DeclaredValue& value : declaration) {
        if (isHeaderAttribute(value)) {
            attributes += " " + value.field + "=\"" + value.value + "\"";
        } else if (inRecordHeader(value)) {
            elements += "<" + value.field + ">" + value.value + "</" + value.field + ">";
        }
    }
    return "<Vorsatz" + attributes + ">" + elements +
           R"(<Copyright>Muster Software</Copyright><Rueckuebermittlung bescheid="nein"/></Vorsatz>)";
}

/// `groupOf` gives the start tag, less its brackets, of the element that a field lies in; empty for none.
template <class GroupOf, class FieldOf>
std::string declarationXml(const Declaration& declaration, GroupOf groupOf, FieldOf fieldOf) {
    std::string xml = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<Mirdak><TransferHeader/><DatenTeil><Nutzdatenblock>
  <NutzdatenHeader version="10"><NutzdatenTicket>1</NutzdatenTicket><Empfaenger id="F">9901</Empfaenger></NutzdatenHeader>
  <Nutzdaten><Jahressteuererklaerung version="2">
    )" + recordHeaderXml(declaration) +
                      "\n";

    std::string group;
    const auto enter = [&](const std::string& next) {
        if (next != group) {
            xml += group.empty() ? "" : "    </" + group.substr(0, group.find(' ')) + ">\n";
            xml += next.empty() ? "" : "    <" + next + ">\n";
            group = next;
        }
    };
    for (const DeclaredValue& value : declaration) {
        if (!inRecordHeader(value)) {
            enter(groupOf(value));
            xml += "      <Feld nr=\"" + value.field + "\" index=\"" + std::to_string(value.row) + "\" wert=\"" +
                   value.value + "\"" + fieldOf(value) + "\n";
        }
    }
    enter("");
    return xml + "  </Jahressteuererklaerung></Nutzdaten>\n</Nutzdatenblock></DatenTeil></Mirdak>\n";
}

inline std::string flatXml(const Declaration& declaration) {
    return declarationXml(
        declaration,
        [](const DeclaredValue& value) {
            return value.participant == NO_PARTICIPANT ? "" : "Usb nr=\"" + std::to_string(value.participant) + "\"";
        },
        [](const DeclaredValue&) { return " lfdNr=\"1\"/>"; });
}

inline std::string formXml(const Declaration& declaration) {
    return declarationXml(
        declaration,
        [](const DeclaredValue& value) { return "Vordruck name=\"" + std::string(value.form) + "\" lfdNr=\"1\""; },
        [](const DeclaredValue& value) {
            return value.participant == NO_PARTICIPANT
                       ? "/>"
                       : "><Kz usb=\"" + std::to_string(value.participant) + "\"/></Feld>";
        });
}

}  // namespace dorv_77_2015::test
