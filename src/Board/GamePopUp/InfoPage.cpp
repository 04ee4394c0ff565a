/*
 * Turns a fixed table of cards into a list for one card type. The table holds the names and the
 * rule notes, while the type, value and copy count are read through the card itself. A page
 * filters the table, writes a text for each card that fits and hands the rows to the list as a
 * single group.
 */
#include "Board/GamePopUp/InfoPage.h"

#include "Board/Basics/CardUI.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Controls/GroupedList.h"
#include "Rules/CardElement/Cards.h"

namespace dudedi {
namespace {

using namespace Cards;

/// Down to the panel's lower edge.
constexpr Rect LIST{0, 20, StageWidth, 540};
constexpr RowLook ROW_LOOK{.labelStyle = GameLogicZK::GAME_ROBOTO25WHITE_ALIGNT_LEFT,
                           .iconSize = {CardUI::FULL_SIZE, CardUI::FULL_SIZE}};

// A row may leave out `notes`, which is then empty and adds no line to the text. The views point
// at string literals, which last for the whole run.
struct CatalogueRow {
    Card card;
    std::string_view name;
    std::string_view notes; ///< the lines between the value and the total
};

constexpr std::string_view ADD_ON_NOTES =
    "How to: Used with an Action Rent.\nNote: Only valid on a full property set.";

// The order here is the order within a tab, but the blank lines decide nothing: the tab comes from
// the card's own type. A card without a row does not appear in the catalogue, so a new card needs
// a row here as well as its facts.
constexpr CatalogueRow CATALOGUE[] = {
    {CASH_1M, "Cash 1M"},
    {CASH_2M, "Cash 2M"},
    {CASH_3M, "Cash 3M"},
    {CASH_4M, "Cash 4M"},
    {CASH_5M, "Cash 5M"},
    {CASH_10M, "Cash 10M"},

    {PROPERTY_BLACK, "Property Black"},
    {PROPERTY_BLUE, "Property Blue"},
    {PROPERTY_BROWN, "Property Brown"},
    {PROPERTY_GREEN, "Property Green"},
    {PROPERTY_LIGHTBLUE, "Property LightBlue"},
    {PROPERTY_LIGHTGREEN, "Property LightGreen"},
    {PROPERTY_ORANGE, "Property Orange"},
    {PROPERTY_PINK, "Property Pink"},
    {PROPERTY_RED, "Property Red"},
    {PROPERTY_YELLOW, "Property Yellow"},
    {PROPERTY_BLUE_GREEN, "Property Blue & Green"},
    {PROPERTY_BLACK_LIGHTBLUE, "Property Black & LightBlue"},
    {PROPERTY_BLACK_LIGHTGREEN, "Property Black & LightGreen"},
    {PROPERTY_BROWN_LIGHTBLUE, "Property Brown & LightBlue"},
    {PROPERTY_ORANGE_PINK, "Property Orange & Pink"},
    {PROPERTY_RED_YELLOW, "Property Red & Yellow"},
    {PROPERTY_WILD_ALL, "Property Rainbow"},

    {ACTION_RENT_BLACK_LIGHTGREEN, "Action Rent Black/LightGreen", "Target: Many"},
    {ACTION_RENT_BLUE_GREEN, "Action Rent Blue/Green", "Target: Many"},
    {ACTION_RENT_BROWN_LIGHTBLUE, "Action Rent Brown/LightBlue", "Target: Many"},
    {ACTION_RENT_ORANGE_PINK, "Action Rent Orange/Pink", "Target: Many"},
    {ACTION_RENT_RED_YELLOW, "Action Rent Red/Yellow", "Target: Many"},
    {ACTION_RENT_WILD_ALL, "Action Rent Rainbow", "Target: One"},
    {ACTION_DOUBLE_RENT, "Action Rent x2", "How to: Used with an Action Rent."},
    {ACTION_HOUSE, "Action House", ADD_ON_NOTES},
    {ACTION_HOTEL, "Action Hotel", ADD_ON_NOTES},
    {ACTION_REQUEST_BIRTHDAY, "Action Birthday", "Target: Many.\nServe: Request 2M from others"},
    {ACTION_REQUEST_DEBT, "Action Debt Collector", "Target: One.\nServe: Request 5M from other"},
    {ACTION_REQUEST_SLY, "Action Ver Aziz", "Target: One.\nServe: Request a non full-set property."},
    {ACTION_REQUEST_FORCED, "Action Swap Deal", "Target: One.\nServe: Swap a non full-set property."},
    {ACTION_REQUEST_DEAL, "Action Zado Zezedar", "Target: One.\nServe: Request a full property set."},
    {ACTION_NO, "Action Zovi Ved Or",
     "How to: Alerted when being 'Action-ed'.\nServe: Reject an action from others."},
    {ACTION_PASS, "Action Pass", "Serve: Take 2 more cards from the pile."},
};

std::string describe(const CatalogueRow& row) {
    std::string text = "Name: " + std::string(row.name) + "\n";
    // Cash gets no value line, since its name already tells the amount: `CASH_5M` gives "Name:
    // Cash 5M" and then its total. A house gives its name, its value, two lines of notes and its
    // total, five lines in all.
    if (row.card->cardType != CardType::CASH) {
        text += "Value: " + std::to_string(row.card->cardValue) + "M\n";
    }
    if (!row.notes.empty()) {
        text += std::string(row.notes) + "\n";
    }
    return text + "Total: " + std::to_string(row.card->copiesInDeck);
}

ListGroup cardsOf(CardType type) {
    ListGroup group;
    for (const CatalogueRow& row : CATALOGUE) {
        if (row.card->cardType == type) {
            // The item takes the picture's address, so the picture must outlive the list.
            group.items.push_back({describe(row), &CardUI::pictureOf(row.card)});
        }
    }
    return group;
}

} // namespace

InfoPage::InfoPage(CardType type) {
    // One group holds the entire page, and nothing here gives it a heading.
    addAt<GroupedList>(LIST.origin(), LIST.size(), std::vector{cardsOf(type)},
                       GroupedListOptions{.rowLook = ROW_LOOK});
}

} // namespace dudedi
