/*
 * Asks the local player to confirm an early end of the game, and leaves the ending itself to the
 * caller's callback. Both offers judge the tables when the answer comes, not when the question is
 * shown.
 */
#include "Play/GameTablesPlay/EndOffers.h"

#include "Board/Basics/Alerts.h"
#include "Rules/Seat/Winning.h"

namespace dudedi {
namespace {

PlayerZKNew* findWinnerAmong(const std::vector<PlayerZKNew*>& players) {
    std::vector<const TableCards*> tables;
    for (const PlayerZKNew* each : players) {
        tables.push_back(&each->seat.table);
    }
    // The result is an index into `tables`, which was filled in the order of `players`, so it
    // picks the right player directly. No index means a draw and becomes null.
    const std::optional<std::size_t> winner = findEndOfDeckWinner(tables);
    return winner ? players[*winner] : nullptr;
}

} // namespace

void offerWinNow(TableBoard& table, int goalSets, std::function<void()> onWinNow) {
    showConfirmation(table,
                     {"Mission Complete!",
                      "You can win now. Your table has already contained enough cards to win.\n\n"
                      "Tap 'Win Now' to win.\nTap 'Later' to continue playing.",
                      {"Win Now", "Later"}},
                     [&table, goalSets, onWinNow = std::move(onWinNow)] {
                         // If the goal is out of reach by now, the tap does nothing.
                         if (canWinByRearranging(table.localPlayer().seat.table, goalSets)) {
                             onWinNow();
                         }
                     });
}

void onTouchEndNow(TableBoard& table, std::function<void(PlayerZKNew* winner)> onConfirmEndNow) {
    showConfirmation(table,
                     {"Cards Finish!",
                      "There is no more cards. The one with the most property sets would win.",
                      {"End Now", "Later"}},
                     [&table, onConfirmEndNow = std::move(onConfirmEndNow)] {
                         onConfirmEndNow(findWinnerAmong(table.players()));
                     });
}

} // namespace dudedi
