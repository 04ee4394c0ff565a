#pragma once

#include <stdexcept>

namespace dudedi {

/// Thrown where a text from another device does not have its form. It says what is wrong.
struct MalformedMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws unless the text `isWellFormed`.
inline void requireForm(bool isWellFormed, const char* fault) {
    if (!isWellFormed) {
        throw MalformedMessage(fault);
    }
}

} // namespace dudedi
