#pragma once

#include "Rules/CardElement/CardPayment.h"
#include "Rules/Seat/TableCards.h"

#include <vector>

namespace dudedi {

/// Chooses the cards with which a computer pays `amount`: cash first, properties only when the cash does
/// not reach. `isSmart` tries to keep the largest cash card, and any cash that the properties make
/// unnecessary. The table is left for the caller to change.
std::vector<CardPayment> doAIPayCashFirstSmart(const TableCards& table, int amount, bool isSmart = false);

/// Pays `amount` from `cards` (ascending by value): the largest cards until one card covers the rest,
/// then the smallest that does. No change is given, so the total may exceed the amount.
std::vector<CardPayment> recurPaymentNew(std::vector<CardPayment> cards, int amount);

} // namespace dudedi
