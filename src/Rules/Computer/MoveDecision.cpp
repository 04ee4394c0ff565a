#include "Rules/Computer/MoveDecision.h"

#include "Rules/CardElement/GroupRules.h"
#include "Rules/Computer/StealChoice.h"

#include <algorithm>

namespace dudedi {
namespace {

using namespace Cards;

/// One decision. Each step answers whether it planned a move, so `a() || b()` reads "a, or else b".
class Decision {
public:
    Decision(Seat& seat, const TableCards& target)
        : seat(seat), hand(seat.hand), table(seat.table), target(target) {}

    void decide() {
        if (releaseHeldMove() || planByMovesLeft()) {
            hand.reduceMove(1);
        } else if (hand.getSurplus() == 0) {
            hand.intMoveLeft = 0;
        } else if (doAIShowActionForced()) {
            hand.reduceMove(1);
        }
    }

private:
    bool planByMovesLeft() {
        switch (hand.intMoveLeft) {
        case 1: return doAIShowAction() || doAIShowCash() || doAIShowProperty();
        case 2: return doAIShowProperty() || doAIShowAction() || doAIShowCash();
        default:
            return doPreparePropertyAddOnSpecialRent() || doAIShowCash() || doAIShowProperty() ||
                   doAIShowAction();
        }
    }

    /// The house-and-rent combination: builds now, and holds the rent back for the next decision.
    bool doPreparePropertyAddOnSpecialRent() {
        if (!hand.hasPropertyAddOnOnHand()) {
            return false;
        }
        const ObjectPropertySetDetail sets = seat.getPropertySetDetail();
        if (sets.totalSet == 0) {
            return false;
        }
        ObjectPropertyRent rent = std::ranges::max(sets.arrGroup, {}, &ObjectPropertyRent::intRentValue);
        if (rent.intRentValue == 0) {
            return false;
        }
        const Card addOn = hand.hasCardOnHand(ACTION_HOUSE) ? ACTION_HOUSE : ACTION_HOTEL;
        // It lands on the first complete set, which need not be the one that is charged for.
        if (findFirstGroup(table.getPropertyCards(), isCompleteSet) == rent.strGroup) {
            rent.intRentValue += GameLogicZK::getAddOnRent(addOn);
        }
        build(addOn);
        seat.arrCardsForSpecialRent.push_back(takeRentCards(rent, /*mayDouble=*/true));
        return true;
    }

    bool releaseHeldMove() {
        if (seat.arrCardsForSpecialRent.empty()) {
            return false;
        }
        seat.addInterm(seat.arrCardsForSpecialRent.front());
        seat.arrCardsForSpecialRent.pop_front();
        return true;
    }

    bool doAIShowCash() { return hand.hasTypeOnHand(CardType::CASH) && lay({hand.getCashCards().front()}); }

    bool doAIShowProperty() {
        return hand.hasTypeOnHand(CardType::PROPERTY) &&
               (extendGroup() || lay({hand.getPropertyCards().front()}));
    }

    /// Adds to the first incomplete group for which the hand has a card.
    bool extendGroup() {
        for (const PropertyGroup& group : table.getPropertyCards()) {
            if (const auto card = isCompleteSet(group) ? std::nullopt : findPropertyFor(group.first)) {
                table.doJoinCardToGroup(*card, group.first);
                return play(ObjectInterm{*card});
            }
        }
        return false;
    }

    std::optional<Card> findPropertyFor(GroupName group) const {
        for (const CardColor color : group->arrColorCodes) {
            for (const Card card : hand.getPropertyCards()) {
                if (card->hasColor(color)) {
                    return card;
                }
            }
        }
        return std::nullopt;
    }

    bool doAIShowAction() {
        return playRequest() || play(ObjectInterm{ACTION_PASS}) || build(ACTION_HOUSE) ||
               build(ACTION_HOTEL) || play(StealChoice::chooseDeal(target)) ||
               (target.hasValue() && playRent(/*mayDouble=*/hand.intMoveLeft > 1));
    }

    /// Only the first of these four cards that the hand holds is considered.
    bool playRequest() {
        for (const Card moneyRequest : {ACTION_REQUEST_BIRTHDAY, ACTION_REQUEST_DEBT}) {
            if (hand.hasCardOnHand(moneyRequest)) {
                return target.hasValue() && play(ObjectInterm{moneyRequest});
            }
        }
        if (hand.hasCardOnHand(ACTION_REQUEST_SLY)) {
            return play(StealChoice::chooseSly(table, target));
        }
        return play(StealChoice::chooseForcedDeal(table, target));
    }

    /// An overfull hand sheds a card that `doAIShowAction` has just declined: money is asked of a target
    /// that has none, and a Ver Aziz, which found nothing to take, is thrown away.
    bool doAIShowActionForced() {
        return play(ObjectInterm{ACTION_REQUEST_BIRTHDAY}) || play(ObjectInterm{ACTION_REQUEST_DEBT}) ||
               play(ObjectInterm{.strMainActionCard = ACTION_REQUEST_SLY, .isServedAsAction = false}) ||
               playRent(/*mayDouble=*/false);
    }

    /// Plays the first rent card that asks anything.
    bool playRent(bool mayDouble) {
        for (const Card card : hand.getActionCards()) {
            const auto rent =
                card->isRent ? table.checkIfTheRentHasCorrespondingGroup(card) : ObjectPropertyRent{};
            if (rent.intRentValue > 0) {
                seat.addInterm(takeRentCards(rent, mayDouble));
                return true;
            }
        }
        return false;
    }

    /// Takes the rent card from the hand, and a Double Rent with it, which costs a move of its own.
    ObjectInterm takeRentCards(const ObjectPropertyRent& rent, bool mayDouble) {
        ObjectInterm move{.strMainActionCard = *rent.strRentCard, .intMoneyRequest = rent.intRentValue};
        hand.doRemoveCardFromHand(move.strMainActionCard);
        if (mayDouble && hand.hasCardOnHand(ACTION_DOUBLE_RENT)) {
            hand.doRemoveCardFromHand(ACTION_DOUBLE_RENT);
            hand.reduceMove(1);
            move.strSubActionCard = ACTION_DOUBLE_RENT;
            move.intMoneyRequest *= GameLogicZK::DOUBLE_RENT_FACTOR;
        }
        return move;
    }

    /// Lays a house or hotel: on the first complete set, or as money when there is none.
    bool build(Card addOn) {
        return hand.hasCardOnHand(addOn) && lay({.strMainActionCard = addOn, .isServedAsAction = false});
    }

    bool lay(const ObjectInterm& move) {
        seat.moveCardFromHandToTable(move.strMainActionCard);
        seat.addInterm(move);
        return true;
    }

    /// Plans the move, if there is one and the hand holds its card.
    bool play(const std::optional<ObjectInterm>& move) {
        if (!move || !hand.hasCardOnHand(move->strMainActionCard)) {
            return false;
        }
        hand.doRemoveCardFromHand(move->strMainActionCard);
        seat.addInterm(*move);
        return true;
    }

    Seat& seat;
    Hand& hand;
    TableCards& table;
    const TableCards& target;
};

} // namespace

void decideAIMove(Seat& seat, const TableCards& target) {
    Decision(seat, target).decide();
}

} // namespace dudedi
