#pragma once

#include "Rules/CardElement/Card.h"

#include <unordered_map>

namespace dudedi {

/// What the human player has played in one game.
struct GameRecords {
    void doAddRecords(Card card) { ++timesPlayed[card]; }
    void doAddRentRecords(int amount) { RENT += amount; }

    std::unordered_map<Card, int> timesPlayed;
    /// The millions asked by rent cards, once per card whatever the number of targets.
    int RENT = 0;
};

/// Adds one game's records to the all-time ones.
void doUpdateRecords(const GameRecords& records);

} // namespace dudedi
