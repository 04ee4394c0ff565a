#pragma once

#include <cstddef>
#include <cstdint>

/// The program's one source of chance. It starts from a random seed; a given seed repeats a whole game.
namespace dudedi::Chance {

void seed(std::uint64_t value);

/// A number in [0, 1).
double uniform();

/// One of 0 to `count` - 1, each as likely as the others. `count` is above 0.
std::size_t index(std::size_t count);

} // namespace dudedi::Chance
