/*
 * Lets the player pick what a steal or a swap takes, and writes the choice into the played action
 * before answering. The action's flags decide the layout: complete sets for a deal, loose cards
 * for a sly, and for a swap two lists of loose cards, the victim's above the attacker's. Tapping
 * fills one of two optional choices, and OK reads them.
 */
#include "Board/GamePopUp/PlayerRequestCard2.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/PanelLook.h"

namespace dudedi {
namespace {

constexpr Color BAND_COLOR = 0x003300;
constexpr float GRID_TOP = 100;
constexpr float SET_ROW_HEIGHT = 160;
constexpr float STACK_STEP = 15;
constexpr Rect LABEL_BOX{20, 10, 300, 100};

std::string titleOf(const ObjectActionSpecificResult& play) {
    if (play.isForced) {
        return "Forced: Swap 1 Card";
    }
    return play.isDeal ? "DEAL: Steal 1 Group" : "SLY: Steal 1 Card";
}

} // namespace

PlayerRequestCard2::PlayerRequestCard2(ObjectActionSpecificResult play, const Seat& victim,
                                       const Seat& attacker)
    : DecisionPopUp(titleOf(play), DataCenter::getInGamePopupHeaderFactory(BAND_COLOR)),
      objActionSpecific(std::move(play)), victimLabel(victim.strPlayer) {
    addViewButton();
    addRightItem<Button>(
        "OK", [this] { onOK(); }, withIcon("ok2"));

    if (objActionSpecific.isDeal) {
        addCompleteSets(victim.table);
    } else if (objActionSpecific.isSly) {
        addLooseCards(victim.table, GRID_TOP, victimChoice);
    } else {
        addSwap(victim.table, attacker.table);
    }
}

// A whole set is one choice. Its cards overlap, 15 apart, so a set of three lies at offsets 0, 15
// and 30 and the lower cards still show a strip.
void PlayerRequestCard2::addCompleteSets(const TableCards& table) {
    int slot = 0;
    for (const PropertyGroup& group : table.getPropertyCards()) {
        if (!isCompleteSet(group)) {
            continue;
        }
        std::vector<CardUI*> stack;
        Point place = gridPlace(slot++, GRID_TOP, SET_ROW_HEIGHT);
        for (const Card card : group.second) {
            stack.push_back(&addCard(card, place));
            place.y += STACK_STEP;
        }
        // This needs a second loop, because `makeChoosable` copies the stack: in the first loop a
        // card would know only those laid before it.
        for (CardUI* view : stack) {
            makeChoosable(*view, group.first, stack, victimChoice);
        }
    }
}

// Complete sets are skipped, so only cards of unfinished groups can be chosen. The result is the
// number of cards laid, from which the swap layout finds room for its second list.
int PlayerRequestCard2::addLooseCards(const TableCards& table, float top, std::optional<Choice>& choice) {
    int slot = 0;
    for (const PropertyGroup& group : table.getPropertyCards()) {
        if (isCompleteSet(group)) {
            continue;
        }
        for (const Card card : group.second) {
            CardUI& view = addCard(card, gridPlace(slot++, top));
            makeChoosable(view, group.first, {&view}, choice);
        }
    }
    return slot;
}

void PlayerRequestCard2::addSwap(const TableCards& victim, const TableCards& attacker) {
    addText(LABEL_BOX, "Select opponent's card:", GameLogicZK::GAME_TISA28WHITE_ALIGNT_LEFT);
    // 7 cards give 7 / 6 + 1 = 2 rows and no cards give 1, so the second label stays below the
    // victim's cards.
    const int victimRows = addLooseCards(victim, GRID_TOP, victimChoice) / MAX_CARD_PER_ROW + 1;

    const float ownTop = GRID_TOP + victimRows * CardUI::FULL_SIZE;
    addText(Rect::at(LABEL_BOX.origin() + Point{0, ownTop}, LABEL_BOX.size()),
            "Select your card:", GameLogicZK::GAME_TISA28WHITE_ALIGNT_LEFT);
    addLooseCards(attacker, ownTop + GRID_TOP, attackerChoice);
}

// The first tap chooses, and dims all of `together`; until that same card is tapped again, taps on
// others for this choice do nothing. `choice` is captured by reference, so it must be a member and
// not a local; `together` is copied, since callers pass short-lived vectors.
void PlayerRequestCard2::makeChoosable(CardUI& view, GroupName group, const std::vector<CardUI*>& together,
                                       std::optional<Choice>& choice) {
    view.onTouch(TouchPhase::Began, [&view, group, together, &choice](const Touch&) {
        if (!choice) {
            choice = Choice{&view, group};
            std::ranges::for_each(together, &CardUI::showDimmer);
        } else if (choice->view == &view) {
            choice.reset();
            std::ranges::for_each(together, &CardUI::showOriginal);
        }
    });
}

void PlayerRequestCard2::onOK() {
    ObjectActionSpecificResult& play = objActionSpecific;
    if (victimChoice && play.isDeal) {
        play.strTargetGroupName = victimChoice->group;
    } else if (victimChoice && play.isSly) {
        play.strSlyTargetCardName = victimChoice->view->card;
        play.strSlyTargetCardGroup = victimChoice->group;
    } else if (victimChoice && attackerChoice) {
        // A swap needs both cards; with either missing, the action stays as it was.
        play.strForcedTargetCardName = victimChoice->view->card;
        play.strForcedTargetCardGroup = victimChoice->group;
        play.strAttackerCardName = attackerChoice->view->card;
        play.strAttackerCardGroup = attackerChoice->group;
    }
    // OK answers even with nothing chosen; the last field tells whether `getSteal` finds a steal
    // in the action, so it must be worked out after the choices are written.
    answer(ClosePlayerRequest{victimLabel, play, getSteal(play).has_value()});
}

} // namespace dudedi
