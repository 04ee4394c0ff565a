#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/SeatLayout.h"
#include "Board/CardGrouping/PlayerHandCardGroupNew.h"
#include "Board/CardGrouping/PlayerTableCardGroupNew.h"
#include "Board/PlayerFrame.h"
#include "Engine/Controls/ReadOnlyTextInput.h"
#include "Rules/Seat/Seat.h"

namespace dudedi {

/// One seat at a table: it owns the player's cards and shows them with a frame and three status texts.
/// Change `seat`, then redraw what changed.
class PlayerZKNew : public Node {
public:
    /// Below this stage y lies the local hand: a touch there is no touch on a seat.
    static constexpr float LOWEST_SEAT_TOUCH_Y = 760;

    /// `intPlayerSeqIndex` is the seat's number, which picks its colours wherever it is placed.
    PlayerZKNew(Seat seat, SeatPlace place, int intPlayerSeqIndex, bool isTutorial = false);

    const std::string& label() const { return seat.strPlayer; }
    SeatSnapshot snapshot() const { return {seat, place}; }

    /// Also empties the hand selection.
    void doRefreshCardsOnHand();
    void doRefreshCardsOnTable();
    /// Gives the table its best arrangement first.
    void doAISmartRefreshCardsOnTable();
    /// Rewrites the cash and sets texts.
    void updatePlayerStatus();
    void doUpdateMovesLeft();

    // The lessons' ways of pointing at a part of the local seat.
    void doShowTableFrameBlinking();
    void doStopTableFrameBlinking();
    void doShowHandFrameBlinking();
    void doStopHandFrameBlinking();

    Seat seat;
    const SeatPlace place;
    const int intPlayerSeqIndex;
    const bool isTutorial;

    // From back to front.
    PlayerFrame& playerTableFrame;
    Node& playerHandFrame; ///< the strip behind the hand; seen only at the local seat
    PlayerTableCardGroupNew& objPlayerTableCardGroupNew;
    PlayerHandCardGroupNew& objPlayerHandCardGroupNew;
    ReadOnlyTextInput& txtMovesStatus; ///< seen only at the local seat
    ReadOnlyTextInput& txtCashOnTable;
    ReadOnlyTextInput& txtPropertyOnTable;

private:
    ReadOnlyTextInput& addStatusText(Rect box, std::string text = {});
};

} // namespace dudedi
