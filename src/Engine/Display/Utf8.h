#pragma once

#include <string>
#include <string_view>

namespace dudedi::Utf8 {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

/// Accepts any bytes: each one that is not part of a character becomes `REPLACEMENT`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace dudedi::Utf8
