#pragma once

// Memory that is released only as a whole. It starts small, and asks for huge pages once it grows: on a virtual
// machine, the page faults of a large declaration otherwise take as long as a third of its parse.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <memory_resource>
#include <vector>

namespace mirdakrules_25_0 {

class Arena final : public std::pmr::memory_resource {
private:
    struct Freigabe {
        void operator()(void* block) const { std::free(block); }
    };

    void* do_allocate(std::size_t bytes, std::size_t ausrichtung) override;
    void do_deallocate(void* /*adresse*/, std::size_t /*bytes*/, std::size_t /*ausrichtung*/) override {}
    bool do_is_equal(const memory_resource& andere) const noexcept override { return this == &andere; }

    void beginneBlock(std::size_t mindestens);

    std::vector<std::unique_ptr<void, Freigabe>> bloecke_;
    std::size_t gesamt_ = 0;
    // The unused rest of the last block.
    void* frei_ = nullptr;
    std::size_t rest_ = 0;
};

}  // namespace mirdakrules_25_0
