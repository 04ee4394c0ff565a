/*
 * Draws a seat's table as a fanned cash row above columns of property cards, and lets the local
 * player move cards in two taps. The first tap lifts a column's top card; the next one drops it on
 * another column or on the band over the cash row, or puts it back. The table itself decides
 * whether a move is made. Every drop ends in a full redraw, which also clears the lifted state.
 */
#include "Board/CardGrouping/PlayerTableCardGroupNew.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/CardGrouping/MoveBanner.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float CARD_SIZE = 75;
constexpr float TABLE_CARD_INTERVAL_X = 75;
constexpr float FAN_STEP = 15;
// The columns begin where the move banner, 80 high, ends, so the band and the property cards do
// not overlap.
constexpr float COLUMN_TOP = 80;

std::vector<GroupName> sortedNames(const PropertyGroups& groups) {
    std::vector<GroupName> names;
    for (const PropertyGroup& group : groups) {
        names.push_back(group.first);
    }
    // Sorting by name gives the columns an order that does not depend on how the groups are
    // stored.
    std::ranges::sort(names, {}, [](GroupName name) { return name->cardName; });
    return names;
}

} // namespace

PlayerTableCardGroupNew::PlayerTableCardGroupNew(TableCards& table, SeatPlace place)
    : ScrollContainer(place.tableGroupSize()), table(table), isMainPlayer(place.isMainPlayer()) {
    onTouch(TouchPhase::Began, [this](const Touch& touch) {
        // Cards are lifted when a touch ends, so the touch that lifts a card cannot also drop it
        // here.
        if (liftedFrom && !isScrolling() && isOnBand(touch.position)) {
            drop(std::nullopt);
        }
    });
    doRefreshCards();
}

void PlayerTableCardGroupNew::doRefreshCards() {
    liftedFrom.reset();
    // The columns point at views that are about to be disposed, so they are emptied first.
    columns.clear();
    content().disposeChildren();

    table.getArrangedTablePropertyInfo();
    addCashRow();
    for (const GroupName group : sortedNames(table.getPropertyCards())) {
        addColumn(group);
    }
}

void PlayerTableCardGroupNew::addCashRow() {
    float x = 0;
    for (const Card card : table.getCashPileCards()) {
        content().addAt<CardUI>({x, 0}, card, CARD_SIZE);
        x += FAN_STEP;
    }
}

void PlayerTableCardGroupNew::addColumn(GroupName group) {
    // This is the index that the new column gets at the push_back below, and the tap handlers keep
    // a copy of it to find their column again.
    const std::size_t column = columns.size();
    // The third card of column 2 lies at x 2 * 75 = 150 and y 80 + 2 * 15 = 110.
    Point place{column * TABLE_CARD_INTERVAL_X, COLUMN_TOP};
    CardUI* view = nullptr;
    for (const Card card : table.getCardsFromGroup(group)) {
        view = &content().addAt<CardUI>(place, card, CARD_SIZE);
        if (isMainPlayer) {
            view->onTouch(TouchPhase::Ended,
                          [=, this](const Touch& touch) { onPropertyTapped(card, column, touch.position); });
        }
        place.y += FAN_STEP;
    }
    // The view is now that of the last card, which lies on top. It is null for a group without
    // cards, but such a column has no card to tap.
    columns.push_back({group, view});
}

std::optional<GroupName> PlayerTableCardGroupNew::findGroupAt(Point stagePoint) const {
    // Only x matters: 160 / 75 is 2.13, which means column 2. Negative values are turned away
    // before the cast, which would make -0.5 column 0.
    const float column = content().toLocal(stagePoint).x / TABLE_CARD_INTERVAL_X;
    if (column < 0 || column >= columns.size()) {
        return std::nullopt;
    }
    return columns[static_cast<std::size_t>(column)].group;
}

bool PlayerTableCardGroupNew::isOnBand(Point stagePoint) const {
    const float y = content().toLocal(stagePoint).y;
    return y > 0 && y < MoveBanner::HEIGHT;
}

void PlayerTableCardGroupNew::onPropertyTapped(Card card, std::size_t column, Point stagePoint) {
    // While a card is lifted, a tap on any property card is a drop, whatever that card is.
    if (liftedFrom) {
        dropOnColumn(stagePoint);
    } else if (card->isWildProperty() || card->isPropertyAddOn) {
        lift(columns[column]);
    }
}

void PlayerTableCardGroupNew::lift(const Column& column) {
    liftedFrom = column.group;
    column.topCard->showDimmer();

    const Card lifted = column.topCard->card;
    if (lifted->isPropertyAddOn) {
        // An add-on is offered the cash row. Another lifted card is offered a new location only
        // while the table has no group under that card's own name.
        content().add<MoveAddOnToCashRegion>(size().width);
    } else if (!table.getPropertyCards().contains(lifted)) {
        content().add<MoveWildToOtherRegion>(size().width);
    }
}

void PlayerTableCardGroupNew::dropOnColumn(Point stagePoint) {
    const std::optional<GroupName> destination = findGroupAt(stagePoint);
    if (destination && destination != liftedFrom) {
        drop(destination);
    } else {
        // A tap on the card's own column, or outside them all, puts the card back: the redraw
        // undims it and removes the banner.
        doRefreshCards();
    }
}

// No destination means the band above the columns. Both callers have checked that a card is
// lifted, without which value() would throw.
void PlayerTableCardGroupNew::drop(std::optional<GroupName> destination) {
    if (table.doMoveLastCard(liftedFrom.value(), destination)) {
        // Listeners hear only of moves that were made, and must leave this group alive, since it
        // is redrawn afterwards.
        bubble(TableCardsMovement{});
    }
    doRefreshCards();
}

} // namespace dudedi
