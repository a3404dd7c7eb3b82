/*
 * Splits a text at its semicolons and turns each element into a name with its list of indices,
 * appended in the order in which splitListe gives them.
 */
#include "rules/transfer/identifier_liste.h"

#include <stdexcept>

#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

IdentifierImpl parseIdentifier(std::string_view text) {
    const std::size_t klammer = text.find('[');
    // "Name" and "Name[]" are both refused here, so parseIntListe below gets at least one
    // character.
    if (klammer == std::string_view::npos || !text.ends_with(']') || text.ends_with("[]")) {
        throw std::runtime_error("Der Feldangabe '" + std::string(text) + "' fehlen die Indizes.");
    }
    std::vector<int> indizes;
    // In "Betrag[1,-1]" the bracket is at 6 and the size is 12, so 12 - 6 - 2 = 4 characters
    // remain: "1,-1".
    parseIntListe(text.substr(klammer + 1, text.size() - klammer - 2), indizes);
    return {text.substr(0, klammer), indizes, OHNE_UNTERSACHBEREICH};
}

}  // namespace

IdentifierListe parseIdentifierListe(std::string_view text) {
    IdentifierListe liste;
    for (const std::string& element : splitListe(text, ';')) {
        liste.push_back(parseIdentifier(element));
    }
    return liste;
}

}  // namespace mirdakrules_25_0
