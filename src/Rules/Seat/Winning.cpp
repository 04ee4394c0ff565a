/*
 * Decides who has won. hasReachedGoal reads the table as it lies, while the other two also look at
 * the best arrangement of its properties, which is worked out without changing the table.
 */
#include "Rules/Seat/Winning.h"

#include <utility>

namespace dudedi {

bool hasReachedGoal(const TableCards& table, const GameSettingNew& setting) {
    return setting.isGameModeProperty() ? table.getTotalPropertySetOnTable() >= setting.goalPropertySets
                                        : table.getTotalCashValueOnTable() >= setting.goalMoney;
}

bool canWinByRearranging(const TableCards& table, int goalSets) {
    return table.getTotalPropertySetOnTable() < goalSets &&
           table.getAutoArrangedTablePropertyCards().potential_set >= goalSets;
}

std::optional<std::size_t> findEndOfDeckWinner(const std::vector<const TableCards*>& tables) {
    // A table with no sets and no cash only ties with this start, so it cannot win.
    std::pair best{0, 0};
    std::optional<std::size_t> winner;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::pair score{tables[i]->getAutoArrangedTablePropertyCards().potential_set,
                              tables[i]->getTotalCashValueOnTable()};
        if (score > best) {
            best = score;
            winner = i;
        } else if (score == best) {
            // A tie drops the winner but keeps the score: (2, 10) and (2, 10) are a draw until (3,
            // 1) beats both.
            winner.reset();
        }
    }
    return winner;
}

} // namespace dudedi
