#pragma once

#include "Rules/CardElement/CardPayment.h"
#include "Rules/GameObjectHandle/Steal.h"
#include "Rules/Seat/TableCards.h"

#include <vector>

// Cards that change hands between two tables. Only a card that really left one table reaches the other.
namespace dudedi {

/// The receiver lays each card anew, houses and hotels as cash; then the payer regroups.
void doPayCards(TableCards& payer, TableCards& receiver, const std::vector<CardPayment>& cards);

/// Who plays a steal decides how the cards are laid: a computer sorts them into its groups, while a
/// person's stay in groups of their own, except after a swap in a network game.
enum class Thief { Human, Computer, NetworkPlayer };

/// Changes nothing when a card that the steal names is not there.
void doStealCards(TableCards& attacker, TableCards& victim, const Steal& steal, Thief thief);

} // namespace dudedi
