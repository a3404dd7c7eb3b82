#include "util/random.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <unistd.h>

#include "util/date_time.h"
#include "util/md5.h"
#include "util/strings.h"

namespace dorv::util {
namespace {

/// Without 0 and O, which are easily confused.
constexpr std::string_view ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

std::uint32_t makeSeed() {
    digest::MD5 md5;
    const auto mixIn = [&md5](const auto& value) { md5.digest(&value, 0, sizeof value); };
    mixIn(DorvDate().getTotalMilliseconds());
    mixIn(getpid());
    mixIn(static_cast<std::int32_t>(std::clock()));
    mixIn(std::array{std::rand(), std::rand(), std::rand()});
    return boost::endian::load_little_u32(md5.digest().data());
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(makeSeed()) {}

RandomGenerator& RandomGenerator::getInstance() {
    static RandomGenerator instance;
    return instance;
}

int RandomGenerator::randomInt(int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return boost::random::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int RandomGenerator::randomNumber() {
    return boost::random::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(engine_);
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& exclusions) {
    std::string text;
    while (text.size() < length) {
        while (text.size() < length) {
            text += ALPHABET[randomInt(0, ALPHABET.size())];
        }
        for (const std::string& exclusion : exclusions) {
            text = removeAll(text, exclusion);
        }
    }
    return text;
}

}  // namespace dorv::util
