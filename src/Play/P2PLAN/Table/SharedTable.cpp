/*
 * Turns the host's state into seats on the local screen. The local hand lives in the local seat,
 * so getHandAfter first copies it and applies the move, and rebuildSeats then drops the old seats
 * and puts that copy into the new one. Both ways of ending the game meet in announceResult, which
 * reports the result and disposes of the table.
 */
#include "Play/P2PLAN/Table/SharedTable.h"

#include "Rules/CardElement/Cards.h"
#include "Rules/Settings/DataCenter.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr int DECK_SIZE = CardSet::initTotalSize;

/// The local seat, the seats after it, then those before it.
std::vector<SeatInfo> inLayoutOrder(const GameState& state) {
    std::vector<SeatInfo> seats = state.tableInfo.seats;
    // Seats with seq 1, 2, 3, 4 and mySeq 3 become 3, 4, 1, 2, so the local seat gets display
    // index 0.
    std::rotate(seats.begin(), std::ranges::find(seats, state.mySeq, &SeatInfo::seq), seats.end());
    return seats;
}

/// Another player's hand shows only its backs, so any card will do.
Hand faceDownHand(int count) {
    // The count comes from a message; the clamp turns -1 into 0 before it can become a huge vector
    // size.
    Hand hand;
    hand.doAddCardsToHand(std::vector(std::clamp(count, 0, DECK_SIZE), Cards::ACTION_DOUBLE_RENT));
    return hand;
}

TableCards tableOf(const SeatInfo& seat) {
    return TableCards::parse(seat.cash_on_table, seat.property_on_table).value();
}

} // namespace

SharedTable::SharedTable(const FlowStyle& style) : GameTable(style) {
    addHelpButton([this] { return intTotalCenterCardLeft; });
}

// Before the first state there is no seat to read, so the start hand is used, with no moves left.
Hand SharedTable::getCarriedHand() const {
    Hand hand;
    hand.doAddCardsToHand(players().empty() ? arrCardsOnHand : localPlayer().seat.hand.getHandCardsName());
    hand.intMoveLeft = players().empty() ? 0 : localPlayer().seat.hand.intMoveLeft;
    return hand;
}

Hand SharedTable::getHandAfter(const ZKLANMove& move, const std::string& myLabel) const {
    Hand hand = getCarriedHand();
    const bool isMine = move.FromPlayer == myLabel;
    // Drawn cards that would take the hand past the size of a whole deck are left out altogether.
    if (isMine && move.isDraw() && hand.getTotalCards() + std::ssize(move.strPassCards) <= DECK_SIZE) {
        hand.doAddCardsToHand(move.strPassCards);
    }
    if (isMine && move.is(ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD)) {
        hand.intMoveLeft = GameLogicZK::MAX_MOVES;
    } else if (move.is(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD)) {
        // Applies whoever tapped: the end of any turn leaves the local player without moves.
        hand.intMoveLeft = 0;
    }
    return hand;
}

// Compares labels only; seats in another order still match.
bool SharedTable::hasSeatsOf(const TableInfo& info) const {
    return players().size() == info.seats.size() &&
           std::ranges::all_of(players(), [&](const PlayerZKNew* each) { return info.find(each->label()); });
}

// `localHand` must be a copy, not the hand inside a present seat, because the seats are removed
// before it is read.
void SharedTable::rebuildSeats(const GameState& state, const Hand& localHand,
                               std::optional<TableCards> localTable) {
    DataCenter::LAN_MISSION = state.goal;
    removeSeats();
    const std::vector<SeatInfo> seats = inLayoutOrder(state);
    for (SeatPlace place{0, static_cast<int>(seats.size())}; const SeatInfo& info : seats) {
        const bool isLocal = place.isMainPlayer();
        Seat seat{.strPlayer = info.label(),
                  .hand = isLocal ? localHand : faceDownHand(info.card_left),
                  .table = isLocal && localTable ? *localTable : tableOf(info)};
        PlayerZKNew& added = addPlayer(std::move(seat), place, info.seq);
        if (info.seq == state.ballOfTurns) {
            added.playerTableFrame.showHighlight();
        }
        ++place.intPlayerDisplayIndex;
    }
    localPlayer().txtMovesStatus.setText("#Mov: " + std::to_string(localHand.intMoveLeft));
    localPlayer().txtMovesStatus.setVisible(state.holdsBall());
}

void SharedTable::showDeckSize(int cards) {
    intTotalCenterCardLeft = std::min(cards, DECK_SIZE);
    centerPile().doLANUpdateCenterCardsLeft(intTotalCenterCardLeft);
}

void SharedTable::doShowWinner(const std::string& label) {
    announceResult(player(label), /*isDraw=*/false);
}

void SharedTable::doEndGameAfterCardFinish(const std::string& label) {
    if (label.empty()) {
        // A draw has no winner to show, so the local player stands in.
        announceResult(localPlayer(), /*isDraw=*/true);
    } else {
        // Refreshed first, so that the snapshot in announceResult is taken afterwards.
        player(label).doAISmartRefreshCardsOnTable();
        doShowWinner(label);
    }
}

void SharedTable::announceResult(const PlayerZKNew& shown, bool isDraw) {
    bubble(HasWinner{.the_player = shown.snapshot(),
                     .me_player = localPlayer().label(),
                     .is_draw = isDraw,
                     .is_p2p = true});
    // Comes last, since the event has to bubble up while the table is still in place.
    dispose();
}

} // namespace dudedi
