/*
 * Joins and splits the fields of messages, and reports text of the wrong form through
 * `requireForm` instead of putting in a default.
 */
#include "Play/P2PLAN/Messages/Fields.h"

#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Rules/CardElement/SplitText.h"

#include <charconv>

namespace dudedi {

std::string joinFields(std::initializer_list<std::string_view> fields, char splitter) {
    return joinText(fields, splitter);
}

std::vector<std::string_view> readFields(std::string_view text, std::size_t count, char splitter) {
    std::vector<std::string_view> fields = splitText(text, splitter);
    requireForm(fields.size() == count, "wrong number of fields");
    return fields;
}

int readNumber(std::string_view field, int least, int most) {
    const char* const end = field.data() + field.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12x" fails the end test; an
    // empty field or an overflowing number sets the error.
    requireForm(error == std::errc() && stop == end, "a number cannot be read");
    requireForm(number >= least && number <= most, "a number is out of range");
    return number;
}

} // namespace dudedi
