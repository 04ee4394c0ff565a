/*
 * Writes a table as two strings and reads it back: the cash pile as one list of cards, the
 * property groups as name#cards items joined by $. TableCards::parse is all or nothing: one bad
 * item makes the whole result empty, so a caller never gets half a table.
 */
#include "Rules/CardElement/CardListText.h"
#include "Rules/CardElement/CardSet.h"
#include "Rules/CardElement/SplitText.h"
#include "Rules/Seat/TableCards.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr char CHAR_GROUP_KEY_SPLITTER = '#';
constexpr char CHAR_GROUP_SPLITTER = '$';

bool canLieInCashPile(Card card) {
    return !card->isProperty();
}

bool canLieInGroup(Card card) {
    return card->isProperty() || card->isPropertyAddOn;
}

std::optional<PropertyGroup> readGroup(std::string_view item) {
    const auto fields = splitText(item, CHAR_GROUP_KEY_SPLITTER);
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const auto name = Card::parse(fields.front());
    const auto cards = readCardList(fields.back());
    // all_of holds for an empty list, so emptiness needs its own test. The group's name must
    // itself be a property card.
    if (!name || !(*name)->isProperty() || !cards || cards->empty() ||
        !std::ranges::all_of(*cards, canLieInGroup)) {
        return std::nullopt;
    }
    return PropertyGroup(*name, *cards);
}

std::optional<PropertyGroups> readGroups(std::string_view text) {
    PropertyGroups groups;
    for (const std::string_view item : splitText(text, CHAR_GROUP_SPLITTER)) {
        const auto group = readGroup(item);
        // Two groups of one name are refused, not merged.
        if (!group || groups.contains(group->first)) {
            return std::nullopt;
        }
        groups.insert(*group);
    }
    return groups;
}

} // namespace

std::string TableCards::getCashActionCardsInString() const {
    // The kinds are not written down; parse hands each card to addToCashPile, which files it
    // again.
    std::vector<Card> pile;
    for (const auto& [kind, cards] : objCardsCashAction) {
        appendCards(pile, cards);
    }
    return writeCardList(pile);
}

std::string TableCards::getPropertyCardsInString() const {
    return joinText(objCardsProperty, CHAR_GROUP_SPLITTER, [](const PropertyGroup& group) {
        return std::string(group.first->cardName) + CHAR_GROUP_KEY_SPLITTER + writeCardList(group.second);
    });
}

std::optional<TableCards> TableCards::parse(std::string_view cash, std::string_view properties) {
    const auto pile = readCardList(cash);
    const auto groups = readGroups(properties);
    if (!pile || !groups || !std::ranges::all_of(*pile, canLieInCashPile)) {
        return std::nullopt;
    }
    TableCards table;
    table.objCardsProperty = *groups;
    for (const Card card : *pile) {
        table.addToCashPile(card);
    }
    // Pile and properties together may not exceed the size of the card set; exactly that many
    // still pass.
    if (std::ssize(*pile) + table.getTotalPropertyOnTable() > CardSet::initTotalSize) {
        return std::nullopt;
    }
    return table;
}

} // namespace dudedi
