/*
 * Judges a selection of cards in two steps, changing neither hand nor table. The general step
 * looks only at the selection and picks out the main card and the cards that ride along with it.
 * The specific step reads the actor's hand and both tables, and works out what the play does and
 * for what amount. Both treat a single card apart from several, which must be built around one
 * rent card.
 */
#include "Rules/Seat/MoveValidation.h"

namespace dudedi::GameLogicZK {
namespace {

constexpr int MAX_DOUBLE_RENTS = 2;

// Houses and hotels count as riders here, though `getDoubledRentResult` accepts Double Rents
// alone.
bool isRider(Card card) {
    return card->isDoubleRent || card->isPropertyAddOn;
}

ObjectActionGeneralResult acceptMainCard(Card card, const std::vector<Card>& riders) {
    return {.isValid = true,
            .isAttack = card->isAttack,
            .isAttackMany = card->isAttackMany(),
            .strActionName = card,
            .arrSubActions = riders};
}

/// Reads the selection only as far as it holds rents and riders.
ObjectActionGeneralResult checkRentWithRiders(const HandSelection& selection) {
    std::vector<Card> rents;
    std::vector<Card> riders;
    for (const auto& [card, copies] : selection) {
        if (isRider(card)) {
            riders.insert(riders.end(), copies, card);
        } else if (card->isRent) {
            // Added once per entry, not per copy: two copies of one rent card pass this step, and
            // `getDoubledRentResult` turns them down because two cards remain.
            rents.push_back(card);
        } else {
            break;
        }
    }
    return rents.size() == 1 ? acceptMainCard(rents.front(), riders) : ObjectActionGeneralResult{};
}

ObjectActionSpecificResult checkRent(Card card, const TableCards& own) {
    const ObjectPropertyRent rent = own.checkIfTheRentHasCorrespondingGroup(card);
    // The rent flag is set even when no group yields rent; `isValid` then tells that the card
    // cannot be played.
    return {.isRent = true,
            .isValid = rent.intRentValue > 0,
            .intAmt = rent.intRentValue,
            .strColorRent = rent.strGroup};
}

ObjectActionSpecificResult checkAction(Card card, const TableCards& own, const TableCards& other) {
    if (card->isRent) {
        return checkRent(card, own);
    }
    if (card->cardAttackValue > 0) {
        return {.isRequest = true, .isValid = true, .intAmt = card->cardAttackValue};
    }
    if (card->isSly) {
        return {.isSpecial = true, .isValid = other.hasInCompletePropertySets(), .isSly = true};
    }
    if (card->isForcedDeal) {
        const bool canSwap = other.hasInCompletePropertySets() && own.hasInCompletePropertySets();
        return {.isSpecial = true, .isValid = canSwap, .isForced = true};
    }
    if (card->isDeal) {
        return {.isSpecial = true, .isValid = other.getTotalPropertySetOnTable() > 0, .isDeal = true};
    }
    return {.isPass = card->isPass, .isValid = card->isPass};
}

ObjectActionSpecificResult getActionValidity2(const Seat& actor, const Seat& opponent, Card card) {
    if (!card->isActionCard) {
        return {};
    }
    ObjectActionSpecificResult result = checkAction(card, actor.table, opponent.table);
    result.strActionName = card;
    result.intTotalCards = 1;
    return result;
}

/// The only play of several cards is one rent that applies, with one or two Double Rents.
ObjectActionSpecificResult getDoubledRentResult(const Seat& actor, const Seat& opponent) {
    std::vector<Card> others = actor.hand.getDecidedCards();
    const auto doubles = std::erase(others, Cards::ACTION_DOUBLE_RENT);
    // The size test comes first because `front()` needs a card in the list. A rent with two Double
    // Rents leaves 1 other card and 2 doubles, and passes.
    if (others.size() != 1 || !others.front()->isRent || doubles > MAX_DOUBLE_RENTS) {
        return {};
    }
    ObjectActionSpecificResult result = getActionValidity2(actor, opponent, others.front());
    if (!result.isValid) {
        return {};
    }
    for (std::size_t used = 0; used < doubles; ++used) {
        result.arrSubActions.push_back(Cards::ACTION_DOUBLE_RENT);
        // Each Double Rent multiplies the amount already raised by the one before, so two of them
        // apply the factor twice and bring `intTotalCards` to 3.
        result.intAmt *= DOUBLE_RENT_FACTOR;
        ++result.intTotalCards;
    }
    return result;
}

} // namespace

ObjectActionGeneralResult getIsDecidedCardsValidGeneral(const HandSelection& selection) {
    // An empty selection also takes this branch, where it finds no rent, so `front()` below has an
    // entry to read.
    if (getObjectSize(selection) != 1) {
        return checkRentWithRiders(selection);
    }
    const Card card = selection.front().first;
    return card->isAttack || card->isPass ? acceptMainCard(card, {}) : ObjectActionGeneralResult{};
}

ObjectActionSpecificResult getIsDecidedCardsValidSpecific2(const Seat& actor, const Seat& opponent) {
    if (actor.hand.getTotalDecidedCard() != 1) {
        return getDoubledRentResult(actor, opponent);
    }
    return getActionValidity2(actor, opponent, actor.hand.getDecidedCards().front());
}

} // namespace dudedi::GameLogicZK
