/*
 * Sorts moves into kinds by their type and moves a steal into and out of the fields that carry it.
 * One table ties the ask, payment and refusal of an action together, and exchange() finds a move's
 * row in it. The tests for ask, payment and refusal, the spent cards and the steal all rest on
 * that row; a type without one, such as a draw, fails all three tests.
 */
#include "Play/P2PLAN/Messages/ZKLANMove.h"

#include "Rules/CardElement/Cards.h"

#include <algorithm>
#include <array>

namespace dudedi {
namespace {

using Move = ZKLANMove;

// The table lives as long as the program, so the pointers and references handed out to its rows
// stay good.
constexpr std::array<Move::Exchange, 4> EXCHANGES{{
    {Move::MOVE_ACTION_ASK_RENT, Move::MOVE_ACTION_PAY_RENT, Move::MOVE_ACTION_NO_RENT, std::nullopt},
    {Move::MOVE_ACTION_ASK_SLY, Move::MOVE_ACTION_PAY_SLY, Move::MOVE_ACTION_NO_SLY,
     Cards::ACTION_REQUEST_SLY},
    {Move::MOVE_ACTION_ASK_FORCED, Move::MOVE_ACTION_PAY_FORCED, Move::MOVE_ACTION_NO_FORCED,
     Cards::ACTION_REQUEST_FORCED},
    {Move::MOVE_ACTION_ASK_DEAL, Move::MOVE_ACTION_PAY_DEAL, Move::MOVE_ACTION_NO_DEAL,
     Cards::ACTION_REQUEST_DEAL},
}};

} // namespace

ZKLANMove ZKLANMove::make(std::string_view type, std::string mover) {
    return {.GameMoveType = std::string(type), .FromPlayer = std::move(mover)};
}

const ZKLANMove::Exchange& ZKLANMove::exchangeOf(const Steal& steal) {
    // The result is used without a check, so `steal.action` must be one of the three steal cards.
    return *std::ranges::find(EXCHANGES, std::optional(steal.action), &Exchange::stealCard);
}

const ZKLANMove::Exchange* ZKLANMove::exchange() const {
    const auto found = std::ranges::find_if(
        EXCHANGES, [this](const Exchange& each) { return is(each.ask) || is(each.pay) || is(each.no); });
    return found == EXCHANGES.end() ? nullptr : &*found;
}

bool ZKLANMove::isAsk() const {
    return exchange() && is(exchange()->ask);
}

bool ZKLANMove::isPayment() const {
    return exchange() && is(exchange()->pay);
}

bool ZKLANMove::isRefusal() const {
    return exchange() && is(exchange()->no);
}

std::vector<Card> ZKLANMove::getSpentCards() const {
    // A No costs a No card, and so does the repeated ask that counters it. This has to come before
    // the tests for asks below, which would name the action's own cards.
    if (isRefusal() || (isAsk() && isRepeat())) {
        return {Cards::ACTION_NO};
    }
    if (isAsk() && exchange()->stealCard) {
        return {*exchange()->stealCard};
    }
    if (is(MOVE_ACTION_PASS)) {
        return {Cards::ACTION_PASS};
    }
    // The one ask that gets this far is the first ask of a charge, whose cards stand in the move
    // itself.
    if (isAsk() || is(MOVE_CARD_TO_TABLE) || is(MOVE_DISCARD_CARD)) {
        return GameMoveCards;
    }
    // A payment ends here too: the cards it lists do not come out of the hand.
    return {};
}

std::optional<Steal> ZKLANMove::getSteal() const {
    // For a charge or a move outside the exchanges this is empty, matches no card below and leads
    // to the final nothing.
    const std::optional<Card> action = exchange() ? exchange()->stealCard : std::nullopt;
    if (action == Cards::ACTION_REQUEST_SLY && strSlyTargetCardGroup && strSlyTargetCardName) {
        return Steal{*action, *strSlyTargetCardGroup, strSlyTargetCardName};
    }
    if (action == Cards::ACTION_REQUEST_FORCED && strForcedTargetCardGroup && strForcedTargetCardName &&
        strForcedAttackerCardGroup && strForcedAttackerCardName) {
        // The attacker's card comes before its group, the reverse of the target's pair.
        return Steal{*action, *strForcedTargetCardGroup, strForcedTargetCardName, strForcedAttackerCardName,
                     strForcedAttackerCardGroup};
    }
    if (action == Cards::ACTION_REQUEST_DEAL && strDealTargetGroupName) {
        return Steal{*action, *strDealTargetGroupName};
    }
    return std::nullopt;
}

void ZKLANMove::setSteal(const Steal& steal) {
    // Here the steal's card picks the fields, whereas getSteal goes by the move's type. The two
    // must agree for the steal to be read back; exchangeOf gives the fitting types. The fields of
    // the other kinds are left as they are.
    if (steal.action->isSly) {
        strSlyTargetCardGroup = steal.targetGroup;
        strSlyTargetCardName = steal.targetCard;
    } else if (steal.action->isForcedDeal) {
        strForcedTargetCardGroup = steal.targetGroup;
        strForcedTargetCardName = steal.targetCard;
        strForcedAttackerCardGroup = steal.attackerGroup;
        strForcedAttackerCardName = steal.attackerCard;
    } else {
        strDealTargetGroupName = steal.targetGroup;
    }
}

} // namespace dudedi
