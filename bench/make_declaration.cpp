// Writes one of the benchmark's declarations to standard output.

#include <iostream>
#include <string>
#include <vector>

#include "tests/support/declaration_xml.h"

namespace dorv_77_2015::test {
namespace {

constexpr char USAGE[] = R"(usage: make-declaration flat|form KIND
  smallest              only what is mandatory
  complete N ROWS       N participants with all three forms, ROWS rows in every list
  with-row-99 N ROWS    the same, and one label in row 99
  names N               the smallest, and N participants that have a name and nothing else
)";

// The record header is filled first, then one form. A FormFiller writes into the declaration
// passed to it, so the lines added here end up in the object that is returned.
Declaration smallestDeclaration() {
    Declaration declaration;
    fillRecordHeader({declaration, "Vorsatzdat"});
    FormFiller form(declaration, "TALV");
    form.text(6000016, "Erika Muster");
    form.text(6000017, "Beratung");
    form.text(6000019, "2");
    form.text(6000023, "Musterweg 1");
    form.text(6000024, "12345");
    form.text(6000025, "Musterstadt");
    form.text(6000602, "12");
    form.text(6000603, "2");
    form.text(6000604, "1");
    // These amounts are entered as an explicit 0 and not left out.
    for (const int field : {6001201, 6005301, 6005501, 6005601, 6006801, 6007002, 6007202}) {
        form.amount(field, 0);
    }
    return declaration;
}

/// Throws std::logic_error for arguments that name none.
Declaration makeDeclaration(const std::vector<std::string>& arguments) {
    // Arguments are read with at(), and numbers with std::stoi. A missing argument or a text that
    // is no number therefore throws a descendant of std::logic_error, which main answers with the
    // usage text.
    const std::string& kind = arguments.at(2);
    if (kind == "complete" || kind == "with-row-99") {
        Declaration declaration = completeDeclaration(std::stoi(arguments.at(3)), std::stoi(arguments.at(4)));
        if (kind == "with-row-99") {
            // The label goes into row 99 on top of the complete declaration, so with ROWS 5 the
            // list has a gap between its rows and this one.
            FormFiller(declaration, "AVTALV").text(ASSET_GROUPS[0].label, "Posten 99", 99);
        }
        return declaration;
    }
    if (kind != "smallest" && kind != "names") {
        throw std::invalid_argument(kind);
    }
    Declaration declaration = smallestDeclaration();
    // The fourth argument is read for "names" only. For "smallest" the count is 0 and the loop
    // does not run; "names 3" adds "Beteiligte 1" to "Beteiligte 3".
    const int participants = kind == "names" ? std::stoi(arguments.at(3)) : 0;
    for (int participant = 1; participant <= participants; ++participant) {
        FormFiller(declaration, "SE", participant).text(6300001, "Beteiligte " + std::to_string(participant));
    }
    return declaration;
}

}  // namespace
}  // namespace dorv_77_2015::test

int main(int argc, char** argv) {
    using namespace dorv_77_2015::test;
    try {
        const std::vector<std::string> arguments(argv, argv + argc);
        const Declaration declaration = makeDeclaration(arguments);
        // The unchecked index 1 is in range, because makeDeclaration has already read element 2.
        // The whole text is built before the first byte is written, so wrong arguments leave
        // standard output empty.
        std::cout << (arguments[1] == "form" ? formXml(declaration) : flatXml(declaration));
        return 0;
    } catch (const std::logic_error&) {
        std::cerr << USAGE;
        return 2;
    }
}
