/*
 * Moves cards between two tables, for a payment or for a steal. Cards are looked for on the losing
 * table before they are laid on the other, so one that has gone in the meantime is skipped and not
 * duplicated. The kind of thief decides how cards are laid and whether groups are tidied
 * afterwards.
 */
#include "Rules/Seat/Exchange.h"

#include <algorithm>

namespace dudedi {
namespace {

bool holds(const TableCards& table, std::optional<GroupName> group, Card card) {
    // No group means the cash pile.
    const std::vector<Card> cards = group ? table.getCardsFromGroup(*group) : table.getCashPileCards();
    return std::ranges::find(cards, card) != cards.end();
}

void lay(TableCards& table, Card card, bool isSmart) {
    if (isSmart) {
        table.doSmartAddCardToTable(card);
    } else {
        table.doAddCardToTable(card);
    }
}

void takeGroup(TableCards& attacker, TableCards& victim, GroupName group) {
    // A group that is no longer there comes back empty, and then nothing is laid on the attacker's
    // table.
    if (const std::vector<Card> cards = victim.removeGroupFromTable(group); !cards.empty()) {
        attacker.addGroupToTable(group, cards);
    }
}

void takeCard(TableCards& attacker, TableCards& victim, const Steal& steal, Thief thief) {
    if (const auto card = victim.removeOneKnownCardFromTable2(steal.targetGroup, steal.targetCard.value())) {
        victim.doHandleTableCardGroup();
        lay(attacker, *card, thief == Thief::Computer);
    }
}

void swapCards(TableCards& attacker, TableCards& victim, const Steal& steal, Thief thief) {
    const Card taken = steal.targetCard.value();
    const Card given = steal.attackerCard.value();
    // Both cards are checked before either is removed, so the exchange happens in full or not at
    // all.
    if (!holds(victim, steal.targetGroup, taken) || !holds(attacker, steal.attackerGroup.value(), given)) {
        return;
    }
    victim.removeOneKnownCardFromTable2(steal.targetGroup, taken);
    attacker.removeOneKnownCardFromTable2(*steal.attackerGroup, given);
    lay(victim, given, thief != Thief::Human);
    lay(attacker, taken, thief != Thief::Human);
    // For a network player the smart laying above still applies, but this tidying is left out on
    // both tables.
    if (thief != Thief::NetworkPlayer) {
        victim.doHandleTableCardGroup();
        attacker.doHandleTableCardGroup();
    }
}

} // namespace

void doPayCards(TableCards& payer, TableCards& receiver, const std::vector<CardPayment>& cards) {
    for (const CardPayment& card : cards) {
        // Tested afresh for each card, so a card listed twice but held once is paid once.
        if (!holds(payer, card.strGroup, card.strCardName)) {
            continue;
        }
        if (card.strGroup) {
            payer.removeOneKnownCardFromTable2(*card.strGroup, card.strCardName);
        } else {
            payer.removeKnownCashFromTable(card.strCardName);
        }
        receiver.doAddCardToTable(card.strCardName, /*isAddOnAsCash=*/true);
    }
    // Runs once after the whole list, so the groups named in the payment are looked up before this
    // call touches the table.
    payer.doHandleTableCardGroup();
}

void doStealCards(TableCards& attacker, TableCards& victim, const Steal& steal, Thief thief) {
    if (steal.action->isDeal) {
        takeGroup(attacker, victim, steal.targetGroup);
    } else if (steal.action->isSly) {
        takeCard(attacker, victim, steal, thief);
    } else {
        // Reached by any action that is neither of the other two, so the steal must name the
        // attacker's card and group; `value()` throws if they are absent.
        swapCards(attacker, victim, steal, thief);
    }
}

} // namespace dudedi
