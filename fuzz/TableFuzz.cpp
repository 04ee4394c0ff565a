// The table info, and the two table strings of a seat.
#include "FuzzCheck.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/TableInfo.h"
#include "Rules/Seat/TableCards.h"

#include <algorithm>

using namespace dudedi;

namespace {

constexpr char TABLE_STRINGS_SPLITTER = '|';

// The comparison starts from the written text, not from the input, so an input may be spelt
// otherwise than write() spells it. Text that read() refuses with MalformedMessage is an ordinary
// outcome here, while an exception of another type ends the run.
void readTableInfo(std::string_view text) {
    try {
        const TableInfo info = TableInfo::read(text);
        const std::string written = info.write();
        const TableInfo again = TableInfo::read(written);
        requireProperty(again.seats == info.seats, "a table info reads back as it was written");
        requireProperty(again.write() == written, "a table info writes the same text twice");
    } catch (const MalformedMessage&) {
    }
}

/// Each name stands between two separators, and a group holds at least one.
std::size_t countNames(std::string_view text) {
    // "a@b$c" gives 1 + 1 + 1 = 3. The separators are what is counted, so an empty name beside one
    // counts too, and only an empty text gives 0.
    return text.empty() ? 0 : 1 + std::ranges::count(text, '@') + std::ranges::count(text, '$');
}

int countCards(const TableCards& table) {
    return std::ssize(table.getCashPileCards()) + table.getTotalPropertyOnTable();
}

// Sorting makes two tables compare equal whatever the order or grouping of their cards, while a
// card held twice must still appear twice.
std::vector<std::string_view> namesOf(const TableCards& table) {
    std::vector<std::string_view> names;
    for (const Card card : table.getCashPileCards()) {
        names.push_back(card->cardName);
    }
    for (const CardPayment& payment : table.getPropertyCardsInKeyOrder()) {
        names.push_back(payment.strCardName->cardName);
    }
    std::ranges::sort(names);
    return names;
}

void readTableStrings(std::string_view cash, std::string_view property) {
    const std::optional<TableCards> table = TableCards::parse(cash, property);
    if (!table) {
        return;
    }
    // This ties the result to the input itself: a parser that dropped or doubled a name would
    // still pass the round trip below.
    requireProperty(countCards(*table) == static_cast<int>(countNames(cash) + countNames(property)),
                    "a read table holds one card for each name");
    const std::string writtenCash = table->getCashActionCardsInString();
    const std::string writtenProperty = table->getPropertyCardsInString();
    const std::optional<TableCards> again = TableCards::parse(writtenCash, writtenProperty);
    requireProperty(again.has_value(), "written table strings can be read");
    requireProperty(namesOf(*again) == namesOf(*table), "a table reads back with the same cards");
    // The strings also carry order and grouping, which the sorted names leave out.
    requireProperty(again->getCashActionCardsInString() == writtenCash &&
                        again->getPropertyCardsInString() == writtenProperty,
                    "a table read back writes the same strings");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bytesOf(data, size);
    readTableInfo(text);
    // "a|b" splits at 1 into "a" and "b". Without a separator, find gives npos, so the whole text
    // is the cash string; the second min then keeps the start within the text, since substr throws
    // when it begins past the end.
    const std::size_t split = std::min(text.find(TABLE_STRINGS_SPLITTER), text.size());
    readTableStrings(text.substr(0, split), text.substr(std::min(split + 1, text.size())));
    return 0;
}
