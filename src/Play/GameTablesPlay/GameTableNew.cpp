/*
 * Runs the single-player table, from dealing to the final result. A tap on the pile discards,
 * offers to end the game or starts the next turn; turns go round by index, with computer turns
 * following one another until the pile opens again for the human. It also adds the No to the
 * action flow: a computer may refuse a charge or a steal, the human may counter with a No, and the
 * play then either lapses or takes effect. Every ending meets in endGame, which reports the result
 * and disposes the table.
 */
#include "Play/GameTablesPlay/GameTableNew.h"

#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/NoToNo2.h"
#include "Board/GameRegion/NoBurst.h"
#include "Play/GameTablesPlay/EndOffers.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/Seat/Winning.h"
#include "Rules/Settings/ErrorTexts.h"
#include "Rules/Settings/SeatLabels.h"

#include <array>

namespace dudedi {
namespace {

/// Where a seat's Zovi Ved Or bursts, by its slot.
constexpr std::array<Point, 4> OBJ_NO_XY{{{100, 500}, {100, 200}, {400, 200}, {400, 500}}};

// No entry and an empty entry differ: without one the seat is dealt a normal hand, while an empty
// list gives it no cards. A name that cannot be parsed throws.
std::optional<std::vector<Card>> findCustomCards(const GameSettingNew::CustomCards& custom, int seatIndex) {
    const auto names = custom.find(seatIndex);
    if (names == custom.end()) {
        return std::nullopt;
    }
    std::vector<Card> cards;
    for (const std::string& name : names->second) {
        cards.push_back(Card::parse(name).value());
    }
    return cards;
}

} // namespace

GameTableNew::GameTableNew(const GameSettingNew& gameSetting)
    : LocalGameTable({.showing = {gameSetting.numCardFadeBySec}}, gameSetting.isHard),
      gameSetting(gameSetting), intTurn(gameSetting.intTurn) {
    addSeats();
    centerPile().onTouch(TouchPhase::Ended, [this](const Touch&) { onCenterCardTouched(); });
    centerPile().showBlinking();
    addWinNowFlag([this] { onCanWinNow(); });
    addHelpButton([this] { return centerPile().piles.cardSet.getCardsLeft(); });

    on<CloseNoToNo>([this](const CloseNoToNo& answer) { onCloseNo2No(answer); });
}

void GameTableNew::addSeats() {
    for (int i = 0; i < gameSetting.totalPlayer; ++i) {
        Seat seat{GameLogicZK::getPlayerLabelFromSeqNo(i)};
        const auto customHand = findCustomCards(gameSetting.objCustomCardsOnHand, i);
        const bool isEasyComputer = i > 0 && !gameSetting.isHard;
        seat.hand.doAddCardsToHand(customHand ? *customHand
                                              : centerPile().piles.doGetInitCards(isEasyComputer));
        // Preset table cards must be added before the seat is moved into addPlayer.
        if (const auto customTable = findCustomCards(gameSetting.objCustomCardsOnTable, i)) {
            seat.table.doSmartAddCardsToTable(*customTable);
        }
        addPlayer(std::move(seat), {i, gameSetting.totalPlayer}, i);
    }
}

// The order of the cases matters. An empty pile is noticed before a surplus, so the end can be
// offered even to a player with too many cards. A refused discard returns no cards, so nothing
// reaches the consumed pile.
void GameTableNew::onCenterCardTouched() {
    if (isBusy()) {
        return;
    }
    if (!isPileOpen) {
        showError(GameLogicZK::ERR_NOT_YOUR_TURN);
    } else if (centerPile().piles.isCenterCardRunOut()) {
        onTouchEndNow(*this, [this](PlayerZKNew* winner) { onConfirmEndNow(winner); });
    } else if (localPlayer().seat.hand.getSurplus() > 0) {
        centerPile().piles.doAddCardsIntoConsumedCardPile(doHandleCaseHandCardExceedMax());
    } else {
        doNextTurns();
    }
}

void GameTableNew::doNextTurns() {
    isGameStarted = true;
    // The remainder wraps the turn round: with four players, 3 is followed by 0.
    intTurn = (intTurn + 1) % gameSetting.totalPlayer;
    isPileOpen = isHumansTurn();
    localPlayer().txtMovesStatus.setVisible(isHumansTurn());
    doResetDisplayStatus(players()[intTurn]);

    if (isHumansTurn()) {
        beginHumanTurn();
    } else {
        localPlayer().setTouchable(false);
        computerTurn.begin(*players()[intTurn]);
    }
    // The count is updated after the turn has begun, because beginning it draws cards.
    centerPile().doUpdateCenterCardsLeft();
    Sounds::playNext();
}

// With four players, turns 1 and 2 lead straight on to the next computer. After turn 3 the pile
// opens and no seat is highlighted; the human's turn starts only with a tap on the pile, which
// calls doNextTurns.
void GameTableNew::doLetComputerChangeTurn() {
    if (intTurn + 1 < gameSetting.totalPlayer) {
        doNextTurns();
        return;
    }
    isPileOpen = true;
    centerPile().showBlinking();
    doResetDisplayStatus(nullptr);
}

void GameTableNew::doResetDisplayStatus(const PlayerZKNew* playerInTurn) {
    for (PlayerZKNew* each : players()) {
        if (each == playerInTurn) {
            each->playerTableFrame.showHighlight();
        } else {
            each->playerTableFrame.showNormal();
        }
    }
}

void GameTableNew::putOutOfGame(const std::vector<Card>& cards) {
    arrCardsOutOfGame.insert(arrCardsOutOfGame.end(), cards.begin(), cards.end());
}

bool GameTableNew::isOpenForPlay(PlayArea) const {
    return isHumansTurn();
}

void GameTableNew::onPlayShown(const ObjectActionGeneralResult& general,
                               const ObjectActionSpecificResult& first) {
    objRecords.doAddRecords(general.strActionName.value());
    for (const Card rider : general.arrSubActions) {
        objRecords.doAddRecords(rider);
    }
    // A rent is recorded once with the first target's amount, however many players it is charged
    // to.
    if (first.isRent) {
        objRecords.doAddRentRecords(first.intAmt);
    }
}

// On a hard table, a charge of 5 against 5 in cash is paid, while against 4 it is met with a No if
// the target has one. On an easy table any No is used.
void GameTableNew::doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    // A hard opponent saves its No while its cash will do.
    const bool isWorthANo = !gameSetting.isHard || play.intAmt > target.seat.table.getTotalCashValueOnTable();
    if (isWorthANo && target.seat.hand.hasActionNoCard()) {
        refuse(target, play);
    } else {
        LocalGameTable::doCharge(target, play);
    }
}

void GameTableNew::doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    if (target.seat.hand.hasActionNoCard()) {
        refuse(target, play);
    } else {
        doHandlePlayerRequest(target, play);
    }
}

// The computer's No is spent before the human is asked. Without a No of their own the human has
// nothing to counter with, so the refusal stands at once.
void GameTableNew::refuse(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    alertSayNo(target);
    if (localPlayer().seat.hand.hasActionNoCard()) {
        showPopUp<NoToNo2>(play, target.label());
    } else {
        acceptNo(play);
    }
}

void GameTableNew::onCloseNo2No(const CloseNoToNo& answer) {
    if (answer.is_no_to_no) {
        acceptNo(answer.obj_action_specific);
    } else {
        counterNo(player(answer.targetPlayer), answer.obj_action_specific);
    }
}

void GameTableNew::acceptNo(const ObjectActionSpecificResult& play) {
    // A charge left the hand before its first target was reached. A special play has not, so it is
    // consumed here and costs its moves although it was refused.
    if (play.isSpecial) {
        doWhenActionMovesAreConsumed(play);
    }
    doResumeP1ActionOnEveryTarget();
}

void GameTableNew::counterNo(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    // The No is played first, so that it is on record even when what it brings in wins the game.
    playHumansNo();
    if (play.isSpecial) {
        doHandlePlayerRequest(target, play);
    } else {
        // This calls the base version directly, since the override above would look for another No
        // in the target's hand.
        LocalGameTable::doCharge(target, play);
    }
}

void GameTableNew::alertSayNo(PlayerZKNew& computer) {
    spendNo(computer);
    // `at` throws if the display index is not 0 to 3.
    addAt<NoBurst>(OBJ_NO_XY.at(computer.place.intPlayerDisplayIndex));
}

void GameTableNew::playHumansNo() {
    spendNo(localPlayer());
    objRecords.doAddRecords(Cards::ACTION_NO);
}

void GameTableNew::spendNo(PlayerZKNew& holder) {
    Sounds::playSayNo();
    holder.seat.hand.removeSayNoOnHand();
    holder.doRefreshCardsOnHand();
    centerPile().piles.doAddCardIntoConsumedCardPile(Cards::ACTION_NO);
}

// Ends the game by itself when the goal is reached, whereas doExtraCheckWinner only updates the
// flag that lets the human claim a win.
void GameTableNew::checkWinner(PlayerZKNew& player) {
    if (hasReachedGoal(player.seat.table, gameSetting)) {
        endGame(player);
    }
}

void GameTableNew::doExtraCheckWinner() {
    if (gameSetting.isGameModeProperty()) {
        refreshWinNowFlag(gameSetting.goalPropertySets);
    }
}

void GameTableNew::onCanWinNow() {
    if (isHumansTurn()) {
        offerWinNow(*this, gameSetting.goalPropertySets, [this] { onWinNow(); });
    }
}

void GameTableNew::onWinNow() {
    // The table is refreshed first, so that the snapshot taken in endGame shows the result.
    localPlayer().doAISmartRefreshCardsOnTable();
    endGame(localPlayer());
}

void GameTableNew::onConfirmEndNow(PlayerZKNew* winner) {
    if (winner) {
        winner->doAISmartRefreshCardsOnTable();
        endGame(*winner);
    } else {
        // A draw has no winner, so the local player fills that place in the event and `isDraw`
        // tells the two cases apart.
        endGame(localPlayer(), /*isDraw=*/true);
    }
}

void GameTableNew::endGame(const PlayerZKNew& winner, bool isDraw) {
    // The event is sent while the table still exists. Disposing it afterwards is what stops steps
    // still under way, which check isDisposed().
    bubble(HasWinner{winner.snapshot(), localPlayer().label(), objRecords, gameSetting, isDraw});
    dispose();
}

} // namespace dudedi
