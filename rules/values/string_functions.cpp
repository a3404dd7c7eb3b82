/*
 * Cuts, joins, trims, replaces and parses texts of single-byte characters. The helpers in the
 * unnamed namespace only narrow views of the caller's text, and the public functions copy the
 * outcome into strings, so a trim allocates at most once. Numbers take one of two paths:
 * `parseIntListe` goes through `split`, `parseInt` and `leseInt` and refuses whatever is not
 * wholly a number, whereas `toLong` takes what it can and falls back to 0.
 */
#include "rules/values/string_functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

// The keys are single Latin-9 bytes, so only text in that encoding finds them. The two UTF-8 bytes
// of "ä" would each miss the table and end up as "__" in `ersetzeUmlaute`.
constexpr std::array<std::pair<char, std::string_view>, 7> UMLAUTE{{
    {"Ä"_l9[0], "Ae"},
    {"Ö"_l9[0], "Oe"},
    {"Ü"_l9[0], "Ue"},
    {"ä"_l9[0], "ae"},
    {"ö"_l9[0], "oe"},
    {"ü"_l9[0], "ue"},
    {"ß"_l9[0], "ss"},
}};

std::string_view ohneLinks(std::string_view text, std::string_view zeichen) {
    // The search yields npos if every character is to go. Capping it at the size gives an empty
    // view, where `substr` would otherwise throw.
    return text.substr(std::min(text.find_first_not_of(zeichen), text.size()));
}

std::string_view ohneRechts(std::string_view text, std::string_view zeichen) {
    const std::size_t letztes = text.find_last_not_of(zeichen);
    return letztes == std::string_view::npos ? text : text.substr(0, letztes + 1);
}

std::string_view ohneRaender(std::string_view text, std::string_view zeichen) {
    // `ohneRechts` hands back a text made up solely of `zeichen` untouched; it is `ohneLinks` that
    // then empties it.
    return ohneLinks(ohneRechts(text, zeichen), zeichen);
}

/// std::from_chars knows only the minus sign.
std::string_view ohnePlus(std::string_view zahl) {
    // The plus goes only if a digit follows. Otherwise "+-5" would lose its plus and be read as
    // -5.
    return zahl.size() > 1 && zahl[0] == '+' && istZiffer(zahl[1]) ? zahl.substr(1) : zahl;
}

}  // namespace

bool nurZiffern(std::string_view text) {
    // `all_of` is true for an empty range, hence the separate test.
    return !text.empty() && std::all_of(text.begin(), text.end(), istZiffer);
}

void split(std::string_view text, char trenner, std::vector<std::string>& teile) {
    for (std::size_t ende = text.find(trenner); ende != std::string_view::npos; ende = text.find(trenner)) {
        teile.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    // What follows the last separator is a piece too, so "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "". Pieces already in `teile` stay.
    teile.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

std::vector<std::string> splitListe(std::string_view text, char trenner) {
    return text.empty() ? std::vector<std::string>() : split(text, trenner);
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            text += trenner;
        }
        text += teile[i];
    }
    return text;
}

std::string joinChar(const std::vector<std::string>& teile, char trenner) {
    return join(teile, {&trenner, 1});
}

std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz) {
    // An empty `suche` would be found at `rest` again and again without moving it on, and the loop
    // would not end.
    std::size_t fund = suche.empty() ? std::string::npos : text.find(suche);
    if (fund == std::string::npos) {
        return text;
    }
    std::string ergebnis;
    std::size_t rest = 0;
    // `rest` is the start of the part not yet copied. Replacing "aa" by "b" in "aaa" finds 0,
    // moves `rest` to 2, finds nothing more and appends the tail, giving "ba".
    for (; fund != std::string::npos; fund = text.find(suche, rest)) {
        ergebnis.append(text, rest, fund - rest).append(ersatz);
        rest = fund + suche.size();
    }
    ergebnis.append(text, rest);
    return ergebnis;
}

std::string replaceChar(std::string text, char von, char nach) {
    std::replace(text.begin(), text.end(), von, nach);
    return text;
}

std::string trim(std::string_view text, std::string_view zeichen) {
    return std::string(ohneRaender(text, zeichen));
}

std::string trimLinks(std::string_view text, std::string_view zeichen) {
    return std::string(ohneLinks(text, zeichen));
}

std::string trimRechts(std::string_view text, std::string_view zeichen) {
    return std::string(ohneRechts(text, zeichen));
}

bool istLeerraum(std::string_view text) {
    // A first character above the blank is in none of the four sets below, so the answer is known
    // at once. The cast keeps Latin-9 letters, which are negative where char is signed, from
    // counting as control characters.
    if (!text.empty() && static_cast<unsigned char>(text.front()) > ' ') {
        return false;
    }
    for (const std::string_view zeichen : {" ", "\t", "\n", "\r"}) {
        text = ohneRaender(text, zeichen);
    }
    return text.empty();
}

std::size_t countChar(std::string_view text, char c) {
    return std::count(text.begin(), text.end(), c);
}

long toLong(std::string_view text) {
    using Grenzen = std::numeric_limits<std::int32_t>;
    // `from_chars` skips no white space itself, and `ohnePlus` looks at the first character only,
    // so the blanks must go first.
    text = ohnePlus(ohneLinks(text, " \t\n\v\f\r"));
    std::int32_t zahl = 0;
    // On failure `from_chars` leaves `zahl` alone, so "abc" gives the initial 0, while "12abc"
    // gives 12. Overflow needs its own branch: "99999999999" becomes 2147483647.
    if (std::from_chars(text.data(), text.data() + text.size(), zahl).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Grenzen::min() : Grenzen::max();
    }
    return zahl;
}

std::optional<std::int32_t> leseInt(std::string_view text) {
    text = ohnePlus(text);
    const char* const ende = text.data() + text.size();
    std::int32_t zahl = 0;
    const std::from_chars_result gelesen = std::from_chars(text.data(), ende, zahl);
    // Reading "12x" succeeds but stops at the x, so the end pointer has to be checked as well as
    // the error code.
    if (gelesen.ec != std::errc() || gelesen.ptr != ende) {
        return std::nullopt;
    }
    return zahl;
}

std::int32_t parseInt(std::string_view text) {
    if (const auto zahl = leseInt(text)) {
        return *zahl;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(std::int32_t));
}

void parseIntListe(std::string_view text, std::vector<int>& zahlen) {
    // An empty text is one empty piece and therefore throws, as do "1,2," and "1, 2". Numbers read
    // before the bad piece remain in `zahlen`.
    for (const std::string& teil : split(text, ',')) {
        zahlen.push_back(parseInt(teil));
    }
}

std::string ersetzeUmlaute(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        const auto* umlaut = std::find_if(UMLAUTE.begin(), UMLAUTE.end(), [c](const auto& u) { return u.first == c; });
        if (umlaut != UMLAUTE.end()) {
            ergebnis += umlaut->second;
        } else {
            // Each character that is replaced here gives its own underscore: "Müller & Co" becomes
            // "Mueller___Co".
            ergebnis += istBuchstabe(c) || istZiffer(c) ? c : '_';
        }
    }
    return ergebnis;
}

}  // namespace mirdakrules_25_0
