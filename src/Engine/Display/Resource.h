#pragma once

#include "Engine/Display/Failures.h"

#include <string>
#include <string_view>

namespace dudedi {

/// A file that lies in memory for the whole run.
struct Resource {
    std::string_view name;
    std::string_view bytes;
};

/// Runs `load`. The application cannot go on without a resource, so a failure is fatal.
template <class Load>
void loadOrDie(std::string_view name, Load&& load) {
    try {
        load();
    } catch (const std::exception& failure) {
        throw Failures::Fatal("cannot load " + std::string(name) + ": " + failure.what());
    }
}

} // namespace dudedi
