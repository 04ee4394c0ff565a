#pragma once

#include <cstdlib>

namespace dudedi {

/// The size of a test that has a long form: the number in an environment variable, or `usually`.
inline int sizeFromEnvironment(const char* name, int usually) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usually;
}

} // namespace dudedi
