#pragma once

#include "Rules/CardElement/SplitText.h"
#include "Rules/Seat/Seat.h"

#include <ostream>
#include <stdexcept>
#include <string>

/// A short notation for tests: cards without their first word, such as "5M RED RED_YELLOW HOUSE", and a
/// table as "5M HOUSE | RED: RED WILD_ALL | BLUE: BLUE", its cash pile first and its groups in key order.
namespace dudedi {

inline void PrintTo(Card card, std::ostream* out) {
    *out << card->cardName;
}

inline Card toCard(std::string_view word) {
    for (const char* prefix : {"CASH_", "PROPERTY_", "ACTION_", "ACTION_REQUEST_"}) {
        if (const auto card = Card::parse(prefix + std::string(word))) {
            return *card;
        }
    }
    throw std::invalid_argument("No such card: " + std::string(word));
}

inline std::vector<Card> toCards(std::string_view words) {
    std::vector<Card> cards;
    for (const std::string_view word : splitText(words, ' ')) {
        if (!word.empty()) {
            cards.push_back(toCard(word));
        }
    }
    return cards;
}

inline TableCards toTable(std::string_view text) {
    TableCards table;
    for (const std::string_view item : splitText(text, '|')) {
        if (const auto fields = splitText(item, ':'); fields.size() == 2) {
            table.addGroupToTable(toCards(fields.front()).at(0), toCards(fields.back()));
        } else {
            for (const Card card : toCards(item)) {
                table.doAddCardToTable(card, true);
            }
        }
    }
    return table;
}

inline Seat toSeat(std::string_view hand, std::string_view table = "") {
    Seat seat{.strPlayer = "P2", .table = toTable(table)};
    seat.hand.doAddCardsToHand(toCards(hand));
    return seat;
}

/// Both table strings, to compare tables by.
inline std::string describe(const TableCards& table) {
    return table.getCashActionCardsInString() + " | " + table.getPropertyCardsInString();
}

} // namespace dudedi
