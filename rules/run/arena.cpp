/*
 * Serves requests by moving a pointer through the current block, and takes a new block from the
 * heap when the rest is too small. That rest is then given up, as only the last block is tracked.
 */
#include "rules/run/arena.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace mirdakrules_25_0 {

namespace {

constexpr std::size_t KLEINE_SEITE = std::size_t{4} << 10;
constexpr std::size_t GROSSE_SEITE = std::size_t{2} << 20;

}  // namespace

void* Arena::do_allocate(std::size_t bytes, std::size_t ausrichtung) {
    // On success std::align has already moved frei_ up to the alignment and taken the padding off
    // rest_; otherwise it leaves both unchanged.
    if (std::align(ausrichtung, bytes, frei_, rest_) == nullptr) {
        beginneBlock(bytes);
    }
    void* adresse = frei_;
    frei_ = static_cast<std::byte*>(frei_) + bytes;
    rest_ -= bytes;
    return adresse;
}

void Arena::beginneBlock(std::size_t mindestens) {
    // Asking for as much as all blocks so far together at least doubles the total, which keeps
    // blocks few: small requests lead to 4, 4, 8 and 16 KiB.
    const std::size_t wunsch = std::max({mindestens, gesamt_, KLEINE_SEITE});
    const std::size_t seite = wunsch < GROSSE_SEITE / 2 ? KLEINE_SEITE : GROSSE_SEITE;
    // Rounds up to whole pages, so that the size is a multiple of the alignment passed to
    // aligned_alloc: 5000 bytes become 8192.
    const std::size_t bytes = (wunsch + seite - 1) / seite * seite;
    void* block = bloecke_.emplace_back(std::unique_ptr<void, Freigabe>(std::aligned_alloc(seite, bytes))).get();
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (seite == GROSSE_SEITE) {
        // Only a hint: where it is refused, small pages serve.
        madvise(block, bytes, MADV_HUGEPAGE);
    }
    gesamt_ += bytes;
    frei_ = block;
    rest_ = bytes;
}

}  // namespace mirdakrules_25_0
