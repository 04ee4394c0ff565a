#pragma once

#include "Rules/Seat/Hand.h"

#include <vector>

namespace dudedi {

/// Drops the `count` least wanted cards of a computer's hand and gives them. They leave the game.
std::vector<Card> doAIDiscardCards(Hand& hand, int count);

} // namespace dudedi
