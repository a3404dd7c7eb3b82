/*
 * Compiles patterns on first use and keeps one compiled form per text for the whole run of the
 * program. A Muster carries its text and a pointer into that cache, which kompiliert() fills in
 * when it is first needed.
 */
#include "rules/values/muster.h"

#include <locale>
#include <map>
#include <mutex>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace mirdakrules_25_0 {

namespace xpressive = boost::xpressive;

struct Muster::Kompiliert {
    explicit Kompiliert(std::string_view text) : muster(std::string(text)) {
        xpressive::cregex_compiler compiler;
        compiler.imbue(std::locale::classic());
        ausdruck = compiler.compile(text.data(), text.data() + text.size());
        // The entry's own Muster points back at the entry, so the entry must not move; try_emplace
        // builds it inside its map node, where it stays.
        muster.kompiliert_ = this;
    }

    Muster muster;
    xpressive::cregex ausdruck;
};

Muster& Muster::operator=(const Muster& other) {
    text_ = other.text_;
    kompiliert_ = nullptr;
    return *this;
}

bool Muster::passt(std::string_view wert) const {
    return xpressive::regex_match(wert.data(), wert.data() + wert.size(), kompiliert().ausdruck);
}

std::optional<std::vector<std::string_view>> Muster::gruppen(std::string_view wert) const {
    xpressive::cmatch treffer;
    if (!xpressive::regex_match(wert.data(), wert.data() + wert.size(), treffer, kompiliert().ausdruck)) {
        return std::nullopt;
    }
    std::vector<std::string_view> gruppen;
    for (std::size_t i = 1; i < treffer.size(); ++i) {
        // The groups are views into the characters of wert and must not outlive them. A group that
        // took no part in the match is empty.
        gruppen.push_back(treffer[i].matched ? std::string_view(treffer[i].first, treffer[i].second) : "");
    }
    return gruppen;
}

const Muster::Kompiliert& Muster::ausCache(std::string_view text) {
    static std::mutex mutex;
    static std::map<std::string, Kompiliert, std::less<>> musterCache;

    // Held while compiling as well, so two threads do not both compile a text. The returned
    // reference stays valid after unlocking, as nothing is erased from the map.
    const std::lock_guard lock(mutex);
    auto eintrag = musterCache.find(text);
    if (eintrag == musterCache.end()) {
        eintrag = musterCache.try_emplace(std::string(text), text).first;
    }
    return eintrag->second;
}

const Muster::Kompiliert& Muster::kompiliert() const {
    const Kompiliert* kompiliert = kompiliert_;
    if (kompiliert == nullptr) {
        kompiliert = &ausCache(text_);
        kompiliert_ = kompiliert;
    }
    return *kompiliert;
}

const Muster& getKompiliertesMuster(std::string_view muster) {
    return Muster::ausCache(muster).muster;
}

}  // namespace mirdakrules_25_0
