/*
 * Builds the popup that sets the attacking action card above the question and sends the cards at
 * stake drifting into it, fading as they go. Both buttons carry a ready-made `CloseSayNo` that
 * differs only in its yes or no, so the popup keeps no state of its own between opening and
 * answer.
 */
#include "Board/GamePopUp/SayNo2.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/PanelLook.h"
#include "Board/Basics/StageSize.h"

namespace dudedi {
namespace {

constexpr Point ATTACKING_CARD{250, 150};
constexpr Point ASKED_CARD{250, 300};
constexpr Point OFFERED_CARD{250, 0};
constexpr Point FIRST_CARD_OF_SET{100, 300};
constexpr Rect QUESTION_BOX{0, 400, StageWidth, 100};
constexpr double FLOW_SECONDS = 3;
constexpr float FLOW_END_ALPHA = 0.2F;

} // namespace

SayNo2::SayNo2(const Steal& steal, const std::string& requestor, const Seat& target)
    : SayNo2(steal, requestor, target, DataCenter::getInGamePopupHeaderFactory(NAVY_BAND)) {}

SayNo2::SayNo2(const Steal& steal, const std::string& requestor, const Seat& target, const HeaderLook& header)
    : DecisionPopUp("Say No", header) {
    // The returned handler holds its own copy of the event, with the steal and both names in it,
    // because a tap comes long after the constructor's reference parameters are gone.
    const auto answering = [&](bool isUsingNo) {
        return [this, event = CloseSayNo{isUsingNo, requestor, target.strPlayer, steal}] { answer(event); };
    };
    addRightItem<Button>("OK", answering(true), withNoCard());
    addLeftItem<Button>("NO", answering(false), withIcon("iconno"));
    addViewButton();

    addCard(steal.action, ATTACKING_CARD);
    addCardsAtStake(steal, target.table);
    addText(QUESTION_BOX, "Use \"Zovi Ved Or!\" Card?", GameLogicZK::GAME_TISA36WHITE.bold());
}

void SayNo2::addCardsAtStake(const Steal& steal, const TableCards& table) {
    if (steal.targetCard) {
        addFlowingCard(*steal.targetCard, ASKED_CARD);
    }
    if (steal.attackerCard) {
        addFlowingCard(*steal.attackerCard, OFFERED_CARD);
    }
    // A deal takes a whole group, so its cards lie in a row: the first at x 100, the next at 100
    // plus `CardUI::FULL_SIZE`. An empty group adds none.
    if (steal.action->isDeal) {
        Point start = FIRST_CARD_OF_SET;
        for (const Card card : table.getCardsFromGroup(steal.targetGroup)) {
            addFlowingCard(card, start);
            start.x += CardUI::FULL_SIZE;
        }
    }
}

void SayNo2::addFlowingCard(Card card, Point start) {
    addCard(card, start)
        .tween({.seconds = FLOW_SECONDS,
                .transition = Transition::EaseInOut,
                .position = ATTACKING_CARD,
                .alpha = FLOW_END_ALPHA,
                .isEndless = true});
}

} // namespace dudedi
