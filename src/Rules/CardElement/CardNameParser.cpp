/*
 * Builds a card's facts from the words of its name, cutting off one word at a time. The first word
 * picks the reader for cash, properties or actions, and the reader takes the remaining words as a
 * number or as a key into its tables. `processCard` then adds what the name can't tell. A name
 * that the tables lack ends in an exception from the lookup.
 */
#include "Rules/CardElement/CardNameParser.h"

#include "Rules/CardElement/SplitText.h"

#include <map>
#include <string>
#include <utility>

namespace dudedi {
namespace {

constexpr char WORD_SEPARATOR = '_';
constexpr std::string_view ALL_COLORS = "WILD_ALL";

/// The first word of a name, and the words after it.
std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view name) {
    const std::size_t end = name.find(WORD_SEPARATOR);
    // "CASH_10M" gives "CASH" and "10M"; a name of one word gives that word and an empty rest.
    return {name.substr(0, end), end == std::string_view::npos ? "" : name.substr(end + 1)};
}

/// `words` is "RED", "RED_YELLOW" or "WILD_ALL".
std::vector<CardColor> readColors(std::string_view words) {
    using enum CardColor;
    static const std::map<std::string_view, CardColor> arrColorToCodes{
        {"BLACK", BLACK},   {"BLUE", BLUE},           {"BROWN", BROWN},
        {"GREEN", GREEN},   {"LIGHTBLUE", LIGHTBLUE}, {"LIGHTGREEN", LIGHTGREEN},
        {"ORANGE", ORANGE}, {"PINK", PINK},           {"RED", RED},
        {"YELLOW", YELLOW},
    };
    // Must come before the split, because "WILD" and "ALL" are no colours and `at` would throw on
    // them.
    if (words == ALL_COLORS) {
        return {BLACK, BLUE, BROWN, GREEN, LIGHTBLUE, LIGHTGREEN, ORANGE, PINK, RED, YELLOW};
    }
    std::vector<CardColor> colors;
    for (const std::string_view word : splitText(words, WORD_SEPARATOR)) {
        colors.push_back(arrColorToCodes.at(word));
    }
    return colors;
}

/// `amount` is such as "10M".
CardFacts readCash(std::string_view amount) {
    // `std::stoi` stops at the first character that is no digit, so "10M" gives 10.
    return {.cardType = CardType::CASH, .cardValue = std::stoi(std::string(amount))};
}

// The value is looked up by the whole text and not added up from the colours: "BLACK_LIGHTBLUE" is
// worth 4, though its colours alone are worth 2 and 1. The order of the words counts too, as
// "YELLOW_RED" is no key.
CardFacts readProperty(std::string_view colors) {
    // clang-format off
    static const std::map<std::string_view, int> arrPropertyValues{
        {"BLACK", 2},      {"BLUE", 4},   {"BROWN", 1}, {"GREEN", 4}, {"LIGHTBLUE", 1},
        {"LIGHTGREEN", 1}, {"ORANGE", 2}, {"PINK", 2},  {"RED", 3},   {"YELLOW", 3},
        {"BLACK_LIGHTBLUE", 4}, {"BLACK_LIGHTGREEN", 2}, {"BLUE_GREEN", 4},
        {"BROWN_LIGHTBLUE", 1}, {"ORANGE_PINK", 2},      {"RED_YELLOW", 3},
        {ALL_COLORS, 0},
    };
    // clang-format on
    return {.cardType = CardType::PROPERTY,
            .cardValue = arrPropertyValues.at(colors),
            .arrColorCodes = readColors(colors)};
}

// A rent for all colours is worth more but hits one opponent; a rent for two colours hits every
// opponent.
CardFacts readRent(std::string_view colors) {
    CardFacts facts = colors == ALL_COLORS
                          ? CardFacts{.cardValue = 3, .cardAttackTarget = AttackTarget::ONE}
                          : CardFacts{.cardValue = 1, .cardAttackTarget = AttackTarget::MANY};
    facts.isRent = true;
    facts.arrColorCodes = readColors(colors);
    return facts;
}

CardFacts readNamedAction(std::string_view words) {
    using enum AttackTarget;
    // Each entry sets just what differs from the defaults. The card type, `isAttack` and the other
    // derived flags are filled in by `readAction`.
    static const std::map<std::string_view, CardFacts> actions{
        {"DOUBLE_RENT", {.cardValue = 1, .isDoubleRent = true}},
        {"HOUSE", {.cardValue = 3, .isHouse = true}},
        {"HOTEL", {.cardValue = 4, .isHotel = true}},
        {"NO", {.cardValue = 4}},
        {"PASS", {.cardValue = 1, .isPass = true}},
        {"REQUEST_BIRTHDAY", {.cardValue = 2, .cardAttackTarget = MANY, .cardAttackValue = 2}},
        {"REQUEST_DEBT", {.cardValue = 3, .cardAttackTarget = ONE, .cardAttackValue = 5}},
        {"REQUEST_SLY", {.cardValue = 3, .cardAttackTarget = ONE, .isSly = true}},
        {"REQUEST_FORCED", {.cardValue = 3, .cardAttackTarget = ONE, .isForcedDeal = true}},
        {"REQUEST_DEAL", {.cardValue = 5, .cardAttackTarget = ONE, .isDeal = true}},
    };
    return actions.at(words);
}

CardFacts readAction(std::string_view words) {
    const auto [firstWord, rest] = splitFirstWord(words);
    // A rent passes on its colours alone, "BROWN_LIGHTBLUE" from "RENT_BROWN_LIGHTBLUE", while the
    // other actions are looked up by all their words, such as "REQUEST_DEBT".
    CardFacts facts = firstWord == "RENT" ? readRent(rest) : readNamedAction(words);
    facts.cardType = CardType::ACTION;
    facts.isActionCard = true;
    // Having a target is what makes an attack: "REQUEST_BIRTHDAY" is one, "DOUBLE_RENT" and "PASS"
    // are not.
    facts.isAttack = facts.cardAttackTarget != AttackTarget::NONE;
    facts.isPropertyAddOn = facts.isHouse || facts.isHotel;
    return facts;
}

CardFacts readName(std::string_view name) {
    const auto [kind, rest] = splitFirstWord(name);
    if (kind == "CASH") {
        return readCash(rest);
    }
    // Whatever is neither cash nor a property is read as an action.
    return kind == "PROPERTY" ? readProperty(rest) : readAction(rest);
}

} // namespace

CardFacts processCard(const DataCenter::DeckEntry& entry) {
    CardFacts facts = readName(entry.cardName);
    // This is a view and no copy, so the entry's text must outlive the facts; the deck's string
    // literals do.
    facts.cardName = entry.cardName;
    facts.copiesInDeck = entry.copies;
    return facts;
}

} // namespace dudedi
