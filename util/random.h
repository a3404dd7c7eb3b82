#pragma once

// The process's one source of random values. It is seeded from the clock, so it serves identifiers, not secrets.
//
//     RandomGenerator::getInstance().randomString(3)

#include <cstddef>
#include <set>
#include <string>

#include <boost/random/mersenne_twister.hpp>

namespace dorv::util {

class RandomGenerator {
public:
    static RandomGenerator& getInstance();

    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    /// From `min` to `max` - 1. Throws std::range_error when that is no number at all.
    int randomInt(int min, int max);
    /// From 0 to 2^31 - 1.
    int randomNumber();
    /// Digits and capitals without 0 and O, containing none of the exclusions. Draws until there is such a text.
    std::string randomString(std::size_t length, const std::set<std::string>& exclusions = {});

private:
    RandomGenerator();

    boost::random::mt19937 engine_;
};

}  // namespace dorv::util
