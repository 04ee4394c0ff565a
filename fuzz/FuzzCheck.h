#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What the fuzz targets share.
namespace dudedi {

/// The bytes that libFuzzer gives a target.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A property that the input has broken ends the run, and libFuzzer keeps the input that did it.
[[noreturn]] inline void breakProperty(const char* property) {
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}

inline void requireProperty(bool holds, const char* property) {
    if (!holds) {
        breakProperty(property);
    }
}

} // namespace dudedi
