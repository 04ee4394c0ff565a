#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The fields of a payload. The readers throw MalformedMessage.
namespace dudedi {

inline constexpr char CHAR_INFO_SPLITTER = '|';

std::string joinFields(std::initializer_list<std::string_view> fields, char splitter = CHAR_INFO_SPLITTER);

/// Exactly `count` fields.
std::vector<std::string_view> readFields(std::string_view text, std::size_t count,
                                         char splitter = CHAR_INFO_SPLITTER);

/// A decimal number from `least` to `most`.
int readNumber(std::string_view field, int least, int most);

} // namespace dudedi
