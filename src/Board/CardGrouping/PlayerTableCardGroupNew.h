#pragma once

#include "Board/Basics/CardUI.h"
#include "Board/Basics/SeatLayout.h"
#include "Engine/Controls/ScrollContainer.h"
#include "Rules/Seat/TableCards.h"

#include <optional>
#include <vector>

namespace dudedi {

/// The picture of a seat's table: the cash pile as a fanned row, and below it one column for each property
/// group. The local player rearranges it by lifting a wild, a house or a hotel and tapping its new place;
/// each such move bubbles `TableCardsMovement`.
class PlayerTableCardGroupNew : public ScrollContainer {
public:
    /// `table` outlives the picture.
    PlayerTableCardGroupNew(TableCards& table, SeatPlace place);

    /// Puts every group into its tidy order and draws the table anew. A lifted card is put down.
    void doRefreshCards();

private:
    struct Column {
        GroupName group;
        CardUI* topCard;
    };

    void addCashRow();
    void addColumn(GroupName group);
    std::optional<GroupName> findGroupAt(Point stagePoint) const;
    bool isOnBand(Point stagePoint) const;

    void onPropertyTapped(Card card, std::size_t column, Point stagePoint);
    void lift(const Column& column);
    void dropOnColumn(Point stagePoint);
    /// With no destination: into a group of its own, or into the cash pile.
    void drop(std::optional<GroupName> destination);

    TableCards& table;
    bool isMainPlayer;
    std::vector<Column> columns; ///< from left to right
    std::optional<GroupName> liftedFrom;
};

} // namespace dudedi
