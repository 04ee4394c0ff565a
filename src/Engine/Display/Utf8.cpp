/*
 * Converts between UTF-8 bytes and character codes. Both directions share the tables of lead marks
 * and first codes, which are indexed by the number of bytes after the first. Decoding never fails:
 * it checks one character at a time and replaces what is malformed.
 */
#include "Engine/Display/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace dudedi::Utf8 {
namespace {

constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = (1 << TAIL_BITS) - 1;

/// By the number of bytes that follow the first: that byte's mark, and the first code that needs so many.
constexpr std::array<unsigned, 4> LEAD_MARKS{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> FIRST_CODES{0, 0x80, 0x800, 0x10000};

std::size_t tailLength(char32_t code) {
    std::size_t length = FIRST_CODES.size() - 1;
    // This ends at 0 at the latest, as no code is below the first entry.
    while (code < FIRST_CODES[length]) {
        --length;
    }
    return length;
}

bool isCharacter(char32_t code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

// `text` must not be empty.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < TAIL_MARK) {
        return lead;
    }
    // The leading one bits count all bytes of the character: 0xE2 has three, so two follow. A
    // stray tail byte has one and gives 0.
    const std::size_t tail = std::countl_one(lead) - 1;
    if (tail == 0 || tail >= LEAD_MARKS.size() || tail >= text.size()) {
        return std::nullopt;
    }
    // For the bytes E2 82 AC the code grows from 2 to 0x82 and then to 0x20AC.
    char32_t code = lead - LEAD_MARKS[tail];
    for (const unsigned char byte : text.substr(1, tail)) {
        if ((byte & ~TAIL_MASK) != TAIL_MARK) {
            return std::nullopt;
        }
        code = code << TAIL_BITS | (byte & TAIL_MASK);
    }
    // Comparing lengths refuses codes written with too many bytes, such as C0 80 for 0.
    return isCharacter(code) && tailLength(code) == tail ? std::optional(code) : std::nullopt;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = firstCharacter(text);
        characters += character.value_or(REPLACEMENT);
        // After a malformed byte only that byte is skipped, so a good character right behind it is
        // still found.
        text.remove_prefix(character ? 1 + tailLength(*character) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        std::size_t tail = tailLength(code);
        text += static_cast<char>(LEAD_MARKS[tail] | code >> (TAIL_BITS * tail));
        while (tail-- > 0) {
            text += static_cast<char>(TAIL_MARK | (code >> (TAIL_BITS * tail) & TAIL_MASK));
        }
    }
    return text;
}

} // namespace dudedi::Utf8
