/*
 * Builds the view of one seat from its frame, its table cards, its hand and three status texts,
 * all placed relative to the seat's position. The view does not watch `seat`: whoever changes the
 * cards must call the matching refresh afterwards. Refreshing the table also rewrites the cash and
 * sets texts, whereas the moves text has its own update.
 */
#include "Board/PlayerZKNew.h"

#include "Board/Basics/Blink.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Display/Quad.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {
namespace {

constexpr Point FRAME_POSITION{0, 10};
constexpr float FRAME_HEIGHT = 320;
constexpr Rect HAND_STRIP{0, 340, StageWidth, 100};
constexpr Color HAND_STRIP_COLOR = 0xFFFFFF;
constexpr float HAND_STRIP_ALPHA = 0.5F;
constexpr float HAND_STRIP_BLINK_ALPHA = 0.1F;
constexpr Rect MOVES_BOX{5, 120, 110, 30};
constexpr Rect CASH_BOX{195, 25, 120, 50};
constexpr Rect SETS_BOX{195, 95, 120, 50};

// The local hand starts at the strip's corner; other hands lie within their frame, 15 further
// right when only two play.
Point handPosition(SeatPlace place) {
    if (place.isMainPlayer()) {
        return HAND_STRIP.origin();
    }
    return place.intTotalPlayer == 2 ? Point{30, 128} : Point{15, 128};
}

/// What follows the cash and the sets figure: the goal, after the one that counts.
struct GoalSuffixes {
    std::string cash;
    std::string sets;
};

// Only one figure normally carries a goal. With a goal of 3 sets the sets suffix is "/3" and the
// cash suffix stays empty; with a money goal of 30 the cash suffix is "/30M".
GoalSuffixes getGoalSuffixes(bool isTutorial) {
    GoalSuffixes suffixes;
    // A network mission comes first, and the current game setting is then not read at all.
    if (DataCenter::IS_LAN_MISSION) {
        suffixes.sets = "/" + std::to_string(DataCenter::LAN_MISSION);
    } else if (const GameSettingNew setting = DataCenter::getCurrentGameSetting();
               setting.isGameModeProperty()) {
        suffixes.sets = "/" + std::to_string(setting.goalPropertySets);
    } else {
        suffixes.cash = "/" + std::to_string(setting.goalMoney) + "M";
    }
    // Runs last so that the lesson's goal replaces whatever sets suffix was chosen above.
    if (isTutorial) {
        suffixes.sets = "/" + std::to_string(GameLogicZK::TUTORIAL_GOAL_SETS);
    }
    return suffixes;
}

} // namespace

// The members are initialised in the order of their declaration, which matters twice: `seat` must
// be filled before the card groups are built on its table and hand, and the order of the `addAt`
// calls decides what lies on top.
PlayerZKNew::PlayerZKNew(Seat cards, SeatPlace place, int intPlayerSeqIndex, bool isTutorial)
    : seat(std::move(cards)), place(place), intPlayerSeqIndex(intPlayerSeqIndex), isTutorial(isTutorial),
      playerTableFrame(
          addAt<PlayerFrame>(FRAME_POSITION, Size{place.width(), FRAME_HEIGHT}, intPlayerSeqIndex)),
      playerHandFrame(addAt<Quad>(HAND_STRIP.origin(), HAND_STRIP.size(), HAND_STRIP_COLOR)),
      objPlayerTableCardGroupNew(
          addAt<PlayerTableCardGroupNew>(SeatPlace::TABLE_GROUP_OFFSET, seat.table, place)),
      objPlayerHandCardGroupNew(
          addAt<PlayerHandCardGroupNew>(handPosition(place), seat.hand, place.isMainPlayer())),
      txtMovesStatus(addStatusText(MOVES_BOX, "Move:")), txtCashOnTable(addStatusText(CASH_BOX)),
      txtPropertyOnTable(addStatusText(SETS_BOX)) {
    setPosition(place.position());
    playerHandFrame.setAlpha(HAND_STRIP_ALPHA);
    playerHandFrame.setVisible(place.isMainPlayer());
    txtMovesStatus.setVisible(place.isMainPlayer());
    updatePlayerStatus();
}

ReadOnlyTextInput& PlayerZKNew::addStatusText(Rect box, std::string text) {
    return addAt<ReadOnlyTextInput>(box.origin(), box.size(), std::move(text),
                                    GameLogicZK::GAME_ROBOTO22WHITE_ALIGNT_LEFT);
}

void PlayerZKNew::doRefreshCardsOnHand() {
    objPlayerHandCardGroupNew.doRefreshCards();
}

void PlayerZKNew::doRefreshCardsOnTable() {
    objPlayerTableCardGroupNew.doRefreshCards();
    updatePlayerStatus();
}

// The cards are rearranged in `seat.table` itself, so this must come before the redraw.
void PlayerZKNew::doAISmartRefreshCardsOnTable() {
    seat.table.doAITidyTablePropertyCard();
    doRefreshCardsOnTable();
}

// The goal is worked out afresh at every call. Holding 12M towards a goal of 30 reads "12M/30M".
void PlayerZKNew::updatePlayerStatus() {
    const GoalSuffixes goal = getGoalSuffixes(isTutorial);
    txtCashOnTable.setText(std::to_string(seat.table.getTotalCashValueOnTable()) + "M" + goal.cash);
    txtPropertyOnTable.setText(std::to_string(seat.table.getTotalPropertySetOnTable()) + goal.sets);
}

// Until the first call the text is just "Move:", without a number.
void PlayerZKNew::doUpdateMovesLeft() {
    txtMovesStatus.setText("Move: " + std::to_string(seat.hand.intMoveLeft));
}

void PlayerZKNew::doShowTableFrameBlinking() {
    startBlink(playerTableFrame);
    startBlink(objPlayerTableCardGroupNew);
}

void PlayerZKNew::doStopTableFrameBlinking() {
    stopBlink(playerTableFrame);
    stopBlink(objPlayerTableCardGroupNew);
}

// The strip is half transparent at rest, so it blinks with an alpha of its own, and
// `doStopHandFrameBlinking` passes its resting 0.5 when it ends the blinking.
void PlayerZKNew::doShowHandFrameBlinking() {
    startBlink(playerHandFrame, HAND_STRIP_BLINK_ALPHA);
    startBlink(objPlayerHandCardGroupNew);
}

void PlayerZKNew::doStopHandFrameBlinking() {
    stopBlink(playerHandFrame, HAND_STRIP_ALPHA);
    stopBlink(objPlayerHandCardGroupNew);
}

} // namespace dudedi
