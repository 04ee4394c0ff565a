/*
 * Ranks seats by a tuple that is compared from left to right, so a later number matters only when
 * the earlier ones are equal: (1, 5, 0) beats (1, 4, 20).
 */
#include "Rules/Computer/TargetChoice.h"

#include <algorithm>
#include <tuple>

namespace dudedi::GameLogicZK {
namespace {

std::tuple<int, int, int> getScore(const TableCards& table, bool isSmart) {
    const int sets = isSmart ? table.getAutoArrangedTablePropertyCards().potential_set
                             : table.getTotalPropertySetOnTable();
    return {sets, table.getTotalPropertyOnTable(), table.getTotalCashValueOnTable()};
}

} // namespace

const Seat* decideTargetPlayer2(const std::vector<const Seat*>& seats, bool isSmart) {
    const auto best = std::ranges::max_element(
        seats, {}, [isSmart](const Seat* seat) { return getScore(seat->table, isSmart); });
    // An empty list makes `max_element` return the end, which must not be dereferenced.
    return best != seats.end() ? *best : nullptr;
}

} // namespace dudedi::GameLogicZK
