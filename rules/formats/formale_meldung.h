#pragma once

// How a formal check reports a fault. It names the key and the message, and returns what the report returns:
//
//     return meldeFormalenFehler(FehlerKey::FELD_JA_FALSCH, FehlerNummer::NICHT_JA, kontext, {{"<trueValue>", ja}});

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/formats/fehler_keys.h"
#include "rules/formats/format_definition.h"

namespace mirdakrules_25_0 {

/// The text of a message, with its placeholders, in the wording of the context's mode. See DefaultFehlerLookup.
std::string getFehlertext(int nummer, const PruefKontext& kontext);
std::string getFehlertext(std::string_view key, int fehlerId, const PruefKontext& kontext);

/// The name under which messages show the context's field.
std::string getFeldname(const PruefKontext& kontext);

/// Fills "<fieldName>".
std::string ersetzeFeldname(const std::string& vorlage, const PruefKontext& kontext);

/// Fills "$Feld.Wert$" and "$Feld$". The dollar signs stay around the name, as in every other message.
std::string ersetzeFeldPlatzhalter(const std::string& vorlage, const PruefKontext& kontext);

/// Fills "<fieldName>" and reports as `meldeFehler` does.
int meldeFormalenFehler(std::string_view key, const std::string& vorlage, const PruefKontext& kontext);

struct Platzhalter {
    std::string_view name;
    std::string_view wert;
};

/// Reports a numbered message, after filling its own placeholders in the order given.
int meldeFormalenFehler(std::string_view key, int nummer, const PruefKontext& kontext,
                        std::initializer_list<Platzhalter> platzhalter = {});

/// Enters a complete text into the sink as a formal error, unless `nurHinweise` is set. Either way it answers
/// FORMAL_TESTWERT for a test identification number and FORMAL_UNGUELTIG for every other key.
int meldeFehler(IErgebnis* ergebnis, std::string_view key, const IIdentifier* identifier, const std::string& text,
                bool nurHinweise);

/// Reports a value that is too short or too long. A limit that is not positive is no limit.
int pruefeTextlaenge(const PruefKontext& kontext, int minLaenge, int maxLaenge);

}  // namespace mirdakrules_25_0
