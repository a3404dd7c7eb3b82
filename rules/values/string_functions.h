#pragma once

// The engine's functions on ISO-8859-15 texts. None depends on the locale. Some share a name with a function of
// dorv::util but differ from it in detail.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirdakrules_25_0 {

constexpr bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

/// ASCII letters only.
constexpr bool istBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// One or more digits and nothing else.
bool nurZiffern(std::string_view text);

/// Appends the pieces, empty ones included: an empty text has one empty piece.
void split(std::string_view text, char trenner, std::vector<std::string>& teile);
std::vector<std::string> split(std::string_view text, char trenner);

/// Like `split`, but an empty text is the empty list.
std::vector<std::string> splitListe(std::string_view text, char trenner);

std::string join(const std::vector<std::string>& teile, std::string_view trenner);
std::string joinChar(const std::vector<std::string>& teile, char trenner);

/// From the left, without searching the replacement again. An empty `suche` changes nothing.
std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz);
std::string replaceChar(std::string text, char von, char nach);

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// Whether the up to `laenge` characters from `position` on are `vergleich`.
constexpr bool istGleichAb(std::string_view text, std::string_view vergleich, std::size_t position,
                           std::size_t laenge) {
    return position <= text.size() && text.substr(position, laenge) == vergleich;
}

/// A tab counts as a blank.
constexpr bool beginntMitLeerzeichen(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

constexpr bool endetMitLeerzeichen(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

/// `zeichen` is the set of characters to remove.
std::string trim(std::string_view text, std::string_view zeichen);
std::string trimLinks(std::string_view text, std::string_view zeichen);
/// Leaves a text that has no other characters as it is.
std::string trimRechts(std::string_view text, std::string_view zeichen);

/// Whether nothing is left after trimming blanks, tabs, line feeds and carriage returns, once each and in this order.
/// So tab, blank, tab does not count as white space.
bool istLeerraum(std::string_view text);

/// Settings write "null" for "not set".
constexpr bool isNull(std::string_view text) {
    return text.empty() || text == "null";
}

std::size_t countChar(std::string_view text, char c);

/// The number that the text begins with, after any white space, clamped to 32 bits; 0 if there is none.
long toLong(std::string_view text);

/// An optional sign and digits that fit 32 bits, and nothing else.
std::optional<std::int32_t> leseInt(std::string_view text);

/// Like `leseInt`, but throws boost::bad_lexical_cast for any other text.
std::int32_t parseInt(std::string_view text);

/// Appends the numbers of a comma-separated list, each read by `parseInt`.
void parseIntListe(std::string_view text, std::vector<int>& zahlen);

/// Spells out umlauts and the sharp s, and turns all else but ASCII letters and digits into "_".
std::string ersetzeUmlaute(std::string_view text);

}  // namespace mirdakrules_25_0
