#include "Rules/Settings/Chance.h"

#include <cmath>
#include <limits>
#include <random>

namespace dudedi::Chance {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

} // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

double uniform() {
    // The standard distributions differ between libraries, and a seed must give the same game everywhere.
    constexpr int FRACTION_BITS = std::numeric_limits<double>::digits;
    const std::uint64_t bits = generator()() >> (std::mt19937_64::word_size - FRACTION_BITS);
    return std::ldexp(static_cast<double>(bits), -FRACTION_BITS);
}

std::size_t index(std::size_t count) {
    return static_cast<std::size_t>(uniform() * static_cast<double>(count));
}

} // namespace dudedi::Chance
