/*
 * Picks the cards that settle a debt without touching the table. The cash total decides the path:
 * an exact match gives all of it, a surplus is paid from cash alone, and a shortfall brings in
 * properties. Both paths rely on one greedy routine that needs its cards in ascending order of
 * value.
 */
#include "Rules/Computer/Payment.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

using Payments = std::vector<CardPayment>;

Payments joined(Payments first, const Payments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// An all-colour wild is worth nothing, so it is never given.
Payments withoutWorthless(Payments payments) {
    // Erasing keeps the order of the remaining cards, which the binary search in `recurPaymentNew`
    // depends on.
    std::erase_if(payments, [](const CardPayment& payment) { return payment.intValue == 0; });
    return payments;
}

Payments getCashPayments(const TableCards& table) {
    Payments payments;
    for (const Card card : table.getAllCashCardsOnTable()) {
        payments.push_back({card});
    }
    return payments;
}

Payments payFromCash(Payments cash, int amount, bool isSmart) {
    const Payments chosen = recurPaymentNew(cash, amount);
    if (!isSmart || getTotal(chosen) <= amount) {
        return chosen;
    }
    // Tries again without the largest card. For 4 from cash of 2, 3 and 10 the first choice is the
    // 10, while the retry gives 2 and 3, so the 10 is kept.
    cash.pop_back();
    const Payments withoutLargest = recurPaymentNew(cash, amount);
    // The smaller cards may not reach the amount on their own, and then the first choice stands.
    return getTotal(withoutLargest) >= amount ? withoutLargest : chosen;
}

Payments payWithProperties(const TableCards& table, const Payments& cash, int amount, bool isSmart) {
    const int remainder = amount - getTotal(cash);
    // Even all the properties together do no more than cover the rest, so everything of value goes
    // and the debt may stay partly unpaid.
    if (table.getTotalPropertyValueOnTable() <= remainder) {
        return joined(cash, withoutWorthless(table.getPropertyCardsInKeyOrder()));
    }
    const Payments properties =
        recurPaymentNew(withoutWorthless(table.getAllPropertyCardsOnTable()), remainder);
    if (!isSmart) {
        return joined(cash, properties);
    }
    // Counts back from the properties chosen. For 5 with two cash cards of 1 and a property of 4,
    // only 1 is still owed, so one cash card stays.
    const int stillOwed = amount - getTotal(properties);
    return stillOwed > 0 ? joined(properties, recurPaymentNew(cash, stillOwed)) : properties;
}

} // namespace

std::vector<CardPayment> doAIPayCashFirstSmart(const TableCards& table, int amount, bool isSmart) {
    if (amount <= 0) {
        return {};
    }
    const Payments cash = getCashPayments(table);
    if (getTotal(cash) == amount) {
        return cash;
    }
    return getTotal(cash) > amount ? payFromCash(cash, amount, isSmart)
                                   : payWithProperties(table, cash, amount, isSmart);
}

std::vector<CardPayment> recurPaymentNew(std::vector<CardPayment> cards, int amount) {
    if (cards.empty()) {
        return {};
    }
    // Finds the smallest card that covers the amount. With 1, 2 and 5 for 7 there is none, so the
    // 5 is taken and the 2 then covers the remaining 2.
    const auto cover = std::ranges::lower_bound(cards, amount, {}, &CardPayment::intValue);
    if (cover != cards.end()) {
        return {*cover};
    }
    const CardPayment largest = cards.back();
    cards.pop_back();
    return joined(recurPaymentNew(std::move(cards), amount - largest.intValue), {largest});
}

} // namespace dudedi
