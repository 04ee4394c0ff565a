/*
 * Lists the deck as data, from which the card values, their facts and the draw pile are all made.
 * A card is stored as its position in this table, in one byte, so the table can't grow beyond 256
 * entries.
 */
#pragma once

#include <array>
#include <string_view>

namespace dudedi::DataCenter {

struct DeckEntry {
    // The words are read by the name parser, so a new name needs matching entries in its tables.
    std::string_view cardName;
    // The copies add up to 104, the size of a new draw pile and the longest list `readCardList`
    // takes.
    int copies;
};

/// Every card of the game, and how many of it the deck holds.
inline constexpr auto DEFAULT_CARD_SET = std::to_array<DeckEntry>({
    {"CASH_1M", 6},
    {"CASH_2M", 5},
    {"CASH_3M", 3},
    {"CASH_4M", 3},
    {"CASH_5M", 2},
    {"CASH_10M", 1},
    {"PROPERTY_BLACK", 4},
    {"PROPERTY_BLUE", 2},
    {"PROPERTY_BROWN", 2},
    {"PROPERTY_GREEN", 3},
    {"PROPERTY_LIGHTBLUE", 3},
    {"PROPERTY_LIGHTGREEN", 2},
    {"PROPERTY_ORANGE", 3},
    {"PROPERTY_PINK", 3},
    {"PROPERTY_RED", 3},
    {"PROPERTY_YELLOW", 3},
    {"PROPERTY_BLACK_LIGHTBLUE", 1},
    {"PROPERTY_BLACK_LIGHTGREEN", 1},
    {"PROPERTY_BLUE_GREEN", 1},
    {"PROPERTY_BROWN_LIGHTBLUE", 1},
    {"PROPERTY_ORANGE_PINK", 2},
    {"PROPERTY_RED_YELLOW", 2},
    {"PROPERTY_WILD_ALL", 2},
    {"ACTION_DOUBLE_RENT", 2},
    {"ACTION_HOUSE", 3},
    {"ACTION_HOTEL", 2},
    {"ACTION_RENT_BROWN_LIGHTBLUE", 2},
    {"ACTION_RENT_BLACK_LIGHTGREEN", 2},
    {"ACTION_RENT_BLUE_GREEN", 2},
    {"ACTION_RENT_ORANGE_PINK", 2},
    {"ACTION_RENT_RED_YELLOW", 2},
    {"ACTION_RENT_WILD_ALL", 3},
    {"ACTION_PASS", 8},
    {"ACTION_NO", 3},
    {"ACTION_REQUEST_BIRTHDAY", 4},
    {"ACTION_REQUEST_DEBT", 3},
    {"ACTION_REQUEST_SLY", 3},
    {"ACTION_REQUEST_FORCED", 3},
    {"ACTION_REQUEST_DEAL", 2},
});

} // namespace dudedi::DataCenter
