/*
 * Drives the local player's side of a network game: it draws each relayed state and turns touches
 * and plays into moves. What may be done at a given moment is asked of turnState, which is told of
 * each state shown and each move sent. Relays come in through showState, which rebuilds the seats,
 * then sets what can be touched and looks for a win. Moves go out through send, whatever play they
 * come from.
 */
#include "Play/P2PLAN/Table/GameTableNewLAN.h"

#include "Board/GameAssets/Sounds.h"
#include "Play/GameTablesPlay/EndOffers.h"
#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/Settings/DataCenter.h"

#include <algorithm>

namespace dudedi {

// The fade time is read once here, as both the base table and numCardFadeBySec take it.
GameTableNewLAN::GameTableNewLAN(SendMove fncGameSend)
    : GameTableNewLAN(std::move(fncGameSend), DataCenter::getCardFadeModeBySecond()) {}

GameTableNewLAN::GameTableNewLAN(SendMove fncGameSend, double numCardFadeBySec)
    : SharedTable({.showing = {.seconds = numCardFadeBySec}}), fncGameSend(std::move(fncGameSend)),
      numCardFadeBySec(numCardFadeBySec) {
    centerPile().showBlinking();
    centerPile().onTouch(TouchPhase::Ended, [this](const Touch&) { onCenterCardTouched(); });
    addWinNowFlag([this] { offerWinNow(*this, DataCenter::LAN_MISSION, [this] { claimWin(); }); });
    on<TableCardsMovement>([this](const TableCardsMovement&) { onTableCardMoved(); });
}

// The host's word

void GameTableNewLAN::doStartGame(const GameState& state, int deckSize) {
    // The turn has to be updated first, since showState reads from it what may be played and which
    // table to keep.
    turnState.onStart(state);
    showState(state, getCarriedHand(), deckSize);
}

void GameTableNewLAN::doUpdateGameTable(const GameState& state, const ZKLANMove& move) {
    turnState.onRelayed(state, move);
    showState(state, getHandAfter(move, state.myLabel()), move.intTotalCenterCardLeft);
}

void GameTableNewLAN::showState(const GameState& state, const Hand& localHand, int deckSize) {
    // A play in progress is dropped, before the seats are replaced, if the turn no longer allows
    // it or the seats are not those of the state.
    if (!turnState.mayPlay() || !hasSeatsOf(state.tableInfo)) {
        abandonPlay();
    }
    // While the local table is ahead of the relay, it is kept in place of the one in the state,
    // which does not yet have the latest plays.
    rebuildSeats(state, localHand,
                 turnState.isTableAhead() ? std::optional(localPlayer().seat.table) : std::nullopt);
    showDeckSize(deckSize);
    // This follows the rebuild because it sets the touches on the local player's card groups.
    allowTouches();
    checkWinner();
}

void GameTableNewLAN::allowTouches() {
    localPlayer().objPlayerHandCardGroupNew.setTouchable(turnState.mayPlay());
    localPlayer().objPlayerTableCardGroupNew.setTouchable(turnState.mayPlay());
    PlayerHandCardGroupNew::isTapCenterRequired = !turnState.hasDrawn();
    // The pile blinks only for the first draw. Later in the turn it can still be tapped, to
    // discard or to finish, but does not call for it.
    if (turnState.mayTapPile() && !turnState.hasDrawn()) {
        centerPile().showBlinking();
    } else {
        centerPile().stopBlinking();
    }
}

void GameTableNewLAN::send(const ZKLANMove& move) {
    // The turn is noted before the move leaves: on the host the relay may arrive inside
    // fncGameSend, and noting the older move afterwards would spoil the newer state.
    turnState.onSent(move);
    allowTouches();
    fncGameSend(move);
}

ZKLANMove GameTableNewLAN::ownMove(std::string_view type) const {
    return ZKLANMove::make(type, localPlayer().label());
}

// The pile

void GameTableNewLAN::onCenterCardTouched() {
    if (isBusy() || !turnState.mayTapPile()) {
        return;
    }
    // The order of the cases matters. An empty deck leads to the offer to end the game, whatever
    // the hand holds. After the draw, a surplus has to be discarded first: with 2 cards too many a
    // tap discards, with none it sends the second tap.
    if (isDeckEmpty()) {
        onTouchEndNow(*this, [this](const PlayerZKNew* winner) { onConfirmEndNow(winner); });
    } else if (turnState.hasDrawn() && localPlayer().seat.hand.getSurplus() > 0) {
        discardSelection();
    } else {
        Sounds::playNext();
        send(ownMove(turnState.hasDrawn() ? ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD
                                          : ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD));
    }
}

void GameTableNewLAN::discardSelection() {
    // If no cards come back, nothing is sent and the turn stays as it was.
    if (std::vector<Card> cards = doHandleCaseHandCardExceedMax(); !cards.empty()) {
        send(Moves::discard(localPlayer().label(), std::move(cards)));
    }
}

// The own table

bool GameTableNewLAN::isOpenForPlay(PlayArea) const {
    return turnState.mayPlay();
}

void GameTableNewLAN::onCardsLaid(const std::vector<Card>& cards) {
    send(Moves::toTable(localPlayer().seat, cards));
    checkWinner();
}

/// The touch may have begun just before the ball left; the relay that is on its way then puts the card back.
void GameTableNewLAN::onTableCardMoved() {
    if (turnState.mayPlay()) {
        // The status is refreshed before the move is built from the seat. The empty list says that
        // no card has left the hand.
        localPlayer().updatePlayerStatus();
        onCardsLaid({});
    }
}

// Actions

void GameTableNewLAN::doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) {
    GameTable::doWhenActionMovesAreConsumed(play);
    // With nobody worth asking no ask will carry the cards of this charge, so a discard takes them
    // to the others.
    if (play.isCharge() && !isAnyTargetWorthAsking()) {
        send(Moves::discard(localPlayer().label(), getCardsOfPlay(play)));
    }
}

bool GameTableNewLAN::isAnyTargetWorthAsking() const {
    // With no targets at all this gives false, which also leads to the discard.
    return std::ranges::any_of(arrTargetsFromPlayer, [this](const Target& each) {
        return player(each.target).seat.table.hasValue();
    });
}

void GameTableNewLAN::doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    // Only this first ask carries the cards played; those from doReadyNextTarget go without, so
    // the cards are shown once.
    send(Moves::askRent(localPlayer().label(), target.label(), play.intAmt, getCardsOfPlay(play)));
}

void GameTableNewLAN::doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    doWhenActionMovesAreConsumed(play);
    send(Moves::askSteal(localPlayer().label(), target.label(), getSteal(play).value()));
}

void GameTableNewLAN::doPass(const ObjectActionSpecificResult& play) {
    doWhenActionMovesAreConsumed(play);
    send(Moves::pass(localPlayer().label()));
}

void GameTableNewLAN::doReadyNextTarget() {
    if (!turnState.maySend()) {
        return;
    }
    if (hasTargetsLeft()) {
        const auto [label, play] = std::move(arrTargetsFromPlayer.front());
        // The target leaves the queue before the ask is sent, because on the host the answer may
        // come back inside send and look at what is left.
        arrTargetsFromPlayer.pop_front();
        send(Moves::askRent(localPlayer().label(), label, play.intAmt));
    } else {
        turnState.onActionSettled();
        allowTouches();
    }
}

// The end of the game

void GameTableNewLAN::checkWinner() {
    refreshWinNowFlag(DataCenter::LAN_MISSION);
    if (localPlayer().seat.table.getTotalPropertySetOnTable() >= DataCenter::LAN_MISSION) {
        claimWin();
    }
}

void GameTableNewLAN::claimWin() {
    endGameWith(ownMove(ZKLANMove::MOVE_HAS_WINNER));
}

void GameTableNewLAN::onConfirmEndNow(const PlayerZKNew* winner) {
    endGameWith(Moves::endNow(localPlayer().label(), winner ? winner->label() : ""));
}

void GameTableNewLAN::endGameWith(const ZKLANMove& move) {
    // A win can be noticed again after each relay and each card laid, so the turn decides whether
    // the claim may still go out.
    if (turnState.maySend()) {
        abandonPlay();
        send(move);
    }
}

} // namespace dudedi
