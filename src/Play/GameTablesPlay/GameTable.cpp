/*
 * Takes the local player's selected cards from a tap to their effect. A tap on the own seat lays
 * them on the table; a tap on the strip or an opponent starts an action. An action is checked in
 * general, locked and shown, and checked against each possible target; when the card has faded it
 * becomes a pass, goes on to its targets, or first asks for one. The queue of targets is the state
 * that joins these steps, and each charge or steal is handed to the derived table through virtual
 * calls.
 */
#include "Play/GameTablesPlay/GameTable.h"

#include "Board/Basics/Alerts.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/PlayerRequestCard2.h"
#include "Board/GamePopUp/TargetSelection2.h"
#include "Board/GameRegion/FloatingAmount.h"
#include "Rules/Seat/MoveValidation.h"
#include "Rules/Settings/ErrorTexts.h"

#include <span>

namespace dudedi {

GameTable::GameTable(const FlowStyle& style) : TableBoard(style.popUpY), style(style) {
    centerStrip().onTouch(TouchPhase::Began, [this](const Touch&) {
        if (mayPlaySelection(PlayArea::Strip)) {
            // The strip names no opponent, so a single-target action may still need the picker.
            startAction({});
        }
    });
    on<DecideTarget>([this](const DecideTarget& decision) { onDecideTarget(decision); });
    on<ClosePlayerRequest>([this](const ClosePlayerRequest& request) { onClosePlayerRequest(request); });
}

PlayerZKNew& GameTable::addPlayer(Seat seat, SeatPlace place, int seatNumber, bool isTutorial) {
    PlayerZKNew& added = addSeat(std::move(seat), place, seatNumber, isTutorial);
    // The handler keeps a reference to the new seat, so the seat must stay at the same address
    // while it can be touched.
    added.onTouch(TouchPhase::Began,
                  [this, &added](const Touch& touch) { onEachPlayerTouched(added, touch); });
    return added;
}

void GameTable::onEachPlayerTouched(const PlayerZKNew& touched, const Touch& touch) {
    if (touch.position.y > PlayerZKNew::LOWEST_SEAT_TOUCH_Y) {
        return;
    }
    if (touched.place.isMainPlayer()) {
        if (mayPlaySelection(PlayArea::OwnSeat)) {
            doWhenCashPropertyMovesAreConsumed();
        }
    } else if (mayPlaySelection(PlayArea::OpponentSeat)) {
        startAction(touched.label());
    }
}

// The checks run in order: a busy or closed table and an empty selection are refused silently,
// while three selected cards with two moves left bring up an error. The test for no players must
// come before localPlayer() is used.
bool GameTable::mayPlaySelection(PlayArea area) {
    if (isBusy() || players().empty() || !isOpenForPlay(area)) {
        return false;
    }
    const Hand& hand = localPlayer().seat.hand;
    if (style.isMoveLimitChecked && hand.getTotalDecidedCard() > hand.intMoveLeft) {
        showError(GameLogicZK::ERR_NOT_ENOUGH_MOVES);
        return false;
    }
    return hand.getTotalDecidedCard() > 0;
}

void GameTable::doWhenCashPropertyMovesAreConsumed() {
    PlayerZKNew& me = localPlayer();
    // The list is kept apart from the hand, which changes as the cards move; it is still needed
    // afterwards to count the moves and to tell the derived table what was laid.
    const std::vector<Card> cards = me.seat.hand.getDecidedCards();
    for (const Card card : cards) {
        me.seat.moveCardFromHandToTable(card);
    }
    me.seat.hand.reduceMove(std::ssize(cards));
    me.doRefreshCardsOnHand();
    me.doRefreshCardsOnTable();
    onCardsLaid(cards);
    // Laying cards can end the game in onCardsLaid, and a disposed table plays no move sound.
    if (!isDisposed()) {
        Sounds::playMoveSound();
    }
}

void GameTable::startAction(const std::string& tappedSeat) {
    const auto general =
        GameLogicZK::getIsDecidedCardsValidGeneral(localPlayer().seat.hand.getObjHandCardDecided());
    if (!general.isValid) {
        showError(GameLogicZK::ERR_INVALID_ACTION_CARDS);
        return;
    }
    isCardLocked = true;
    // An action against everyone ignores which seat was tapped; keeping the label would cut the
    // targets down to that one.
    strPredefinedTarget = general.isAttackMany ? "" : tappedSeat;
    showActionCardFirst(general);
}

void GameTable::showActionCardFirst(const ObjectActionGeneralResult& general) {
    shownCard = showPlayedCards(general.strActionName.value(), general.arrSubActions, PILE_POSITION,
                                style.showing, [this, general] { onActionCardFaded(general); });
    // The targets are filled in after the showing has started, so they must be ready before the
    // fade callback reads them. The first target's result then stands for the whole play in the
    // sound, the amount and onPlayShown.
    doCreatePlayerOpponents();
    const ObjectActionSpecificResult& first = arrTargetsFromPlayer.at(0).target_result;
    announce(first);
    onPlayShown(general, first);
}

void GameTable::doCreatePlayerOpponents() {
    arrTargetsFromPlayer.clear();
    // Player 0 is the local player and is skipped. With four seats, a tap on the strip gives three
    // targets and a tap on an opponent gives one, each with its own result, since the same cards
    // may work against one seat and not another.
    for (const PlayerZKNew* opponent : std::span(players()).subspan(1)) {
        if (strPredefinedTarget.empty() || strPredefinedTarget == opponent->label()) {
            arrTargetsFromPlayer.push_back({opponent->label(), GameLogicZK::getIsDecidedCardsValidSpecific2(
                                                                   localPlayer().seat, opponent->seat)});
        }
    }
}

void GameTable::announce(const ObjectActionSpecificResult& play) {
    if (play.isCharge()) {
        add<ShowPlayerRentValue>(play.intAmt);
    }
    if (play.isCharge() || play.isValid) {
        Sounds::playActionSound();
    }
}

// Unlocks the table and picks the way on. A play that is no attack needs no aim, so its first
// result is enough and the queue is emptied. The picker appears only when a single-target attack
// still has several candidates.
void GameTable::onActionCardFaded(const ObjectActionGeneralResult& general) {
    isCardLocked = false;
    if (!general.isAttack) {
        const Target only = arrTargetsFromPlayer.at(0);
        arrTargetsFromPlayer.clear();
        doPass(only.target_result);
    } else if (general.isAttackMany || arrTargetsFromPlayer.size() == 1) {
        doHandleSpecificObjects();
    } else {
        showTargetPicker();
    }
}

void GameTable::showTargetPicker() {
    std::vector<int> seatNumbers;
    for (const Target& each : arrTargetsFromPlayer) {
        seatNumbers.push_back(player(each.target).intPlayerSeqIndex);
    }
    showPopUp<TargetSelection2>(seatNumbers);
}

void GameTable::onDecideTarget(const DecideTarget& decision) {
    std::erase_if(arrTargetsFromPlayer,
                  [&](const Target& each) { return each.target != decision.target_ai; });
    doHandleSpecificObjects();
}

void GameTable::doHandleSpecificObjects() {
    const ObjectActionSpecificResult play = arrTargetsFromPlayer.at(0).target_result;
    if (!play.isValid) {
        arrTargetsFromPlayer.clear();
        // A single card that does not apply simply stays selected.
        if (play.intTotalCards != 1) {
            showError(GameLogicZK::ERR_INVALID_ACTION_CARDS);
        }
        return;
    }
    // A charge is consumed here once, however many targets it has. Anything else stays in the
    // hand, because the player can still drop it in the request pop-up.
    if (play.isCharge()) {
        doWhenActionMovesAreConsumed(play);
    }
    doResumeP1ActionOnEveryTarget();
}

void GameTable::doResumeP1ActionOnEveryTarget() {
    if (isDisposed() || arrTargetsFromPlayer.empty()) {
        return;
    }
    // The entry is moved out before it is popped, since popping destroys it and the steps below
    // still need its label and result.
    const auto [label, play] = std::move(arrTargetsFromPlayer.front());
    arrTargetsFromPlayer.pop_front();

    PlayerZKNew& target = player(label);
    if (!play.isCharge()) {
        showPopUp<PlayerRequestCard2>(play, target.seat, localPlayer().seat);
    } else if (target.seat.table.hasValue()) {
        doCharge(target, play);
    } else {
        // A target with nothing of value is passed over. If only the last of three can pay, this
        // step runs three times and charges once.
        doResumeP1ActionOnEveryTarget();
    }
}

void GameTable::abandonPlay() {
    isCardLocked = false;
    shownCard.dispose();
    if (DecisionPopUp* popUp = findPopUp()) {
        popUp->dispose();
    }
}

void GameTable::onClosePlayerRequest(const ClosePlayerRequest& request) {
    if (request.is_card_used) {
        doSteal(player(request.target_ai), request.obj_action_specific);
    } else {
        localPlayer().doRefreshCardsOnHand();
    }
}

void GameTable::doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) {
    PlayerZKNew& me = localPlayer();
    me.seat.hand.doRemoveCardsFromHand(getCardsOfPlay(play));
    me.seat.hand.reduceMove(play.intTotalCards);
    me.doRefreshCardsOnHand();
}

std::vector<Card> GameTable::getCardsOfPlay(const ObjectActionSpecificResult& play) {
    std::vector<Card> cards = play.arrSubActions;
    cards.insert(cards.begin(), play.strActionName.value());
    return cards;
}

// With a surplus of two, selecting one or two cards discards them, and selecting none or three
// shows an error. One card leaves a surplus of one, so another tap is needed. The caller must put
// the returned cards somewhere, as they have already left the hand.
std::vector<Card> GameTable::doHandleCaseHandCardExceedMax() {
    Hand& hand = localPlayer().seat.hand;
    const int surplus = hand.getSurplus();
    std::vector<Card> selected = hand.getDecidedCards();
    if (selected.empty()) {
        displayCustomError(GameLogicZK::ERR_TOO_MANY_CARDS_ON_HAND,
                           "Select some cards and Tap the center card pile to discard.");
        return {};
    }
    if (std::ssize(selected) > surplus) {
        displayCustomError(GameLogicZK::ERR_MAX_DISCARDED_CARD_EXCEED,
                           "With the current hand cards, you can only discard " + std::to_string(surplus) +
                               " card.");
        return {};
    }
    Sounds::playRecycle();
    hand.doRemoveCardsFromHand(selected);
    localPlayer().doRefreshCardsOnHand();
    return selected;
}

void GameTable::displayCustomError(std::string_view title, std::string message) {
    showCallout(*this, {std::string(title), std::move(message)},
                {localPlayer().objPlayerHandCardGroupNew.stageBounds(), CalloutSide::Above});
    Sounds::playHitSound();
}

} // namespace dudedi
