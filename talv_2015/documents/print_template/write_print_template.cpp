// Usage: write_print_template FRAME OUTPUT
//
// Runs during the build. Puts the forms, as the field table describes them, in place of the marker in the frame.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "talv_2015/meta/meta.h"
#include "util/convert.h"
#include "util/strings.h"
#include "util/xml/stream_writer.h"

namespace {

using dorv::util::xml::XmlStreamWriter;
using mirdakrules_25_0::MetaContainer;
using mirdakrules_25_0::MetaFeld;
using Fields = std::vector<const MetaFeld*>;

constexpr std::string_view MARKER = "<!-- FORMS -->";
/// Holds only what enrichment adds, and among that the secret key for sending the notice back.
constexpr std::string_view UNPRINTED_FORM = "ESt1A";
constexpr std::string_view LEGAL_FORM_FIELD = "6000602";

/// The container's own fields by their line on the paper form. A field on no line is not printed.
std::map<int, Fields> getPrintedLines(const MetaContainer& container) {
    std::map<int, Fields> lines;
    for (const MetaFeld* field : container.getFelder()) {
        if (const int line = dorv::util::toInt(field->getVordruckZeilennummer()); line != 0) {
            lines[line].push_back(field);
        }
    }
    return lines;
}

bool isPrinted(const MetaContainer* container) {
    // One printed field at any depth is enough. A group without lines of its own is thus still
    // written as a block around its printed descendants.
    return !getPrintedLines(*container).empty() || std::ranges::any_of(container->getContainer(), isPrinted);
}

// The code number picks the family of layouts, then the type picks the variant: an amount with a
// code number gets "spaltenformat_5_7", one without gets "spaltenformat_3". A "Steuernummer"
// without a code number leaves at the first return and gets "spaltenformat_3_links". The results
// are literals, so the view outlives the local `type`.
std::string_view getLayout(const MetaFeld& field) {
    const std::string type = field.getFeldtyp();
    const bool isAmount = type.starts_with("GeldBetrag");
    if (field.getKennzahlen().empty()) {
        return isAmount ? "spaltenformat_3" : "spaltenformat_3_links";
    }
    if (type == "Steuernummer" || type == "IDNr") {
        return "spaltenformat_5_7_kz_links";
    }
    return isAmount ? "spaltenformat_5_7" : "spaltenformat_5_7_links";
}

// Writes the forms one after another into the same string. Elements are opened by `start` and must
// be closed by the method that opened them, and an element's attributes have to be written before
// its first child.
class FormWriter {
public:
    explicit FormWriter(std::string& out) : xml_(out, "ISO-8859-15", true) {}

    void writeForm(const MetaContainer& form) {
        // A form with sub-areas gets an extra element around it. The space goes into the outermost
        // element, so just one of the two calls to `writeSpaceBefore` runs for a form.
        if (form.hatUSB()) {
            start("untersachbereich", "neuerUntersachbereich");
            writeSpaceBefore();
        }
        start("vordruck", "neuerVordruck");
        xml_.writeAttribute("name", form.getName());
        if (!form.hatUSB()) {
            writeSpaceBefore();
        }
        writeContent(form, 1);
        xml_.writeEndElement();
        if (form.hatUSB()) {
            xml_.writeEndElement();
        }
    }

private:
    // Writes the container's own lines first, then its printed children as blocks. `writeBlock`
    // calls back with the next level, so a form's direct children are "blockEbene_1" and their
    // children "blockEbene_2".
    void writeContent(const MetaContainer& container, int level) {
        for (const auto& line : getPrintedLines(container)) {
            writeLine(line.second);
        }
        for (const MetaContainer* child : container.getContainer()) {
            if (isPrinted(child)) {
                writeBlock(*child, level);
            }
        }
    }

    void writeBlock(const MetaContainer& container, int level) {
        start("block", "blockEbene_" + std::to_string(level));
        xml_.writeAttribute("name", container.getName());
        xml_.writeAttribute("uid", container.getPfadName());
        start("statischerinhalt", "blocktext");
        writeVariable("block.text", container.getName());
        writeSpaceBefore();
        // Closes the static content, which holds only the heading, so that the lines and nested
        // blocks become its siblings inside the block.
        xml_.writeEndElement();
        writeContent(container, level + 1);
        xml_.writeEndElement();
    }

    /// The columns that the declarant fills row by row form a group; the other fields of the line follow it.
    void writeLine(Fields fields) {
        const auto hasRows = [](const MetaFeld* field) { return field->getMaxZeile() > 1; };
        // The partition reorders the fields, which is why the method takes its own copy, and it is
        // stable so that columns stay in sequence. With A (1 row), B and C (99 rows each), B and C
        // form a group with "felderanzahl" 2, and A follows.
        const auto others = std::stable_partition(fields.begin(), fields.end(), hasRows);
        if (others != fields.begin()) {
            start("mzi", "neuerMzi");
            // The first column's row limit is written for the whole group.
            xml_.writeAttribute("max", std::to_string(fields.front()->getMaxZeile()));
            xml_.writeAttribute("felderanzahl", std::to_string(others - fields.begin()));
            writeFields({fields.begin(), others});
            xml_.writeEndElement();
        }
        writeFields({others, fields.end()});
    }

    void writeFields(const Fields& fields) {
        for (const MetaFeld* field : fields) {
            start("feld", getLayout(*field));
            xml_.writeAttribute("id", field->getPfadName());
            xml_.writeAttribute("zeilennummer", field->getVordruckZeilennummer());
            if (field->getName() == LEGAL_FORM_FIELD) {
                xml_.writeAttribute("oberflaechenwertDrucken", "ja");
            }
            const std::string_view label = field->getDruckText();
            // A field without a label is printed under its name, for example "Feld 6000602".
            writeVariable("feldtext", label.empty() ? "Feld " + field->getName() : std::string(label));
            xml_.writeEndElement();
        }
    }

    // Leaves the element open: callers may add further attributes and must write the end element.
    void start(std::string_view element, std::string_view layout) {
        xml_.writeStartElement(element);
        xml_.writeAttribute("vorlageRef", layout);
    }

    // Needs no end element. Attributes written after this call would no longer belong to the
    // surrounding element, so that one's own attributes come first.
    void writeVariable(std::string_view name, std::string_view text) {
        xml_.writeEmptyElement("textvariable");
        xml_.writeAttribute("varname", name);
        xml_.writeAttribute("varstringwert", text);
    }

    void writeSpaceBefore() { writeVariable("haru.platzDavor", "2"); }

    XmlStreamWriter xml_;
};

std::string fillFrame(const std::string& frame) {
    using dorv::util::replaceAll;
    // `main` does not check whether the frame could be opened. An unreadable file arrives here as
    // an empty text, which lacks the marker too, so the message names both causes.
    if (frame.find(MARKER) == std::string::npos) {
        throw std::runtime_error("the frame cannot be read or lacks " + std::string(MARKER));
    }
    std::string forms;
    FormWriter writer(forms);
    for (const MetaContainer* form : dorv_77_2015::getMetaInstanz()->getFormulare()) {
        // Forms are not put to the `isPrinted` test, so this one has to be left out by name.
        if (form->getName() != UNPRINTED_FORM) {
            writer.writeForm(*form);
        }
    }
    // The forms go in first so that their line breaks are converted as well. Carriage returns are
    // removed before line feeds are expanded; otherwise an existing "\r\n" would turn into
    // "\r\r\n".
    return replaceAll(dorv::util::removeAll(replaceAll(frame, MARKER, forms), '\r'), "\n", "\r\n") + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) {
            throw std::invalid_argument("usage: write_print_template FRAME OUTPUT");
        }
        std::ifstream frame(argv[1], std::ios::binary);
        const std::string text = fillFrame({std::istreambuf_iterator<char>(frame), {}});
        // The flush comes before the test, so that an error which shows only when the buffer is
        // written out is still noticed. Binary mode keeps the line ends as `fillFrame` made them.
        if (!(std::ofstream(argv[2], std::ios::binary) << text << std::flush)) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "write_print_template: " << error.what() << '\n';
        // The exit status tells the build that the step failed.
        return 1;
    }
}
