#pragma once

// Finds entities by a text of their own. It is one flat array of pointers: a node per entry would make up a good part
// of the memory, and so of the time, that building a model takes.
//
//     NamensIndex<MetaFeld, &MetaFeld::getPfadName> nachPfad(anzahl);

#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace mirdakrules_25_0 {

template <class Entity, auto getText>
class NamensIndex {
public:
    /// At most `anzahl` entities may be entered.
    explicit NamensIndex(std::size_t anzahl) : plaetze_(std::bit_ceil(2 * anzahl + 1)) {}

    /// Replaces an entity with the same text.
    void trageEin(const Entity* entity) { plaetze_[findePlatz((entity->*getText)())] = entity; }

    /// Null when there is none.
    const Entity* finde(std::string_view text) const { return plaetze_[findePlatz(text)]; }

private:
    /// The text's place, or the free one where it belongs.
    std::size_t findePlatz(std::string_view text) const {
        const std::size_t maske = plaetze_.size() - 1;
        std::size_t platz = std::hash<std::string_view>()(text) & maske;
        while (plaetze_[platz] != nullptr && (plaetze_[platz]->*getText)() != text) {
            platz = (platz + 1) & maske;
        }
        return platz;
    }

    std::vector<const Entity*> plaetze_;
};

}  // namespace mirdakrules_25_0
