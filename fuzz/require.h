#pragma once

// How a fuzz target states what must hold. libFuzzer keeps the input that broke it.

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace dorv::fuzz {

inline void require(bool holds, std::string_view claim, std::string_view evidence = {}) {
    if (!holds) {
        std::cerr << "does not hold: " << claim << '\n' << evidence << std::endl;
        std::abort();
    }
}

}  // namespace dorv::fuzz
