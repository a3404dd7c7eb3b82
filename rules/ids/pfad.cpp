/*
 * Cuts field paths at their slashes and returns copies, so the results do not depend on the
 * lifetime of the text passed in.
 */
#include "rules/ids/pfad.h"

namespace mirdakrules_25_0 {

std::string ersterPfadTeil(std::string_view pfad) {
    if (!pfad.starts_with('/')) {
        return {};
    }
    pfad.remove_prefix(1);
    return std::string(pfad.substr(0, pfad.find('/')));
}

std::string letzterPfadTeil(std::string_view pfad) {
    const std::size_t trenner = pfad.rfind('/');
    return trenner == std::string_view::npos ? std::string() : std::string(pfad.substr(trenner + 1));
}

std::string pfadOhneLetztenTeil(std::string_view pfad) {
    // In "/TALV" the last slash is also the first character, so the result is empty.
    const std::size_t trenner = pfad.rfind('/');
    return trenner == std::string_view::npos ? std::string() : std::string(pfad.substr(0, trenner));
}

}  // namespace mirdakrules_25_0
