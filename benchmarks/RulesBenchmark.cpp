#include "Rules/Computer/MoveDecision.h"
#include "Rules/Computer/TargetChoice.h"

#include <benchmark/benchmark.h>

namespace dudedi {
namespace {

using namespace Cards;

/// Some cash and six groups, one of them a complete set.
Seat makeMidGameSeat() {
    Seat seat;
    seat.table.doSmartAddCardsToTable({CASH_1M, CASH_2M, CASH_5M, CASH_3M, PROPERTY_RED, PROPERTY_BLUE,
                                       PROPERTY_PINK, PROPERTY_BLUE, PROPERTY_BLACK, PROPERTY_GREEN,
                                       PROPERTY_RED_YELLOW, PROPERTY_BLACK, PROPERTY_BROWN_LIGHTBLUE,
                                       PROPERTY_ORANGE_PINK});
    seat.hand.doAddCardsToHand({CASH_2M, PROPERTY_GREEN, PROPERTY_YELLOW, ACTION_NO, ACTION_RENT_RED_YELLOW,
                                ACTION_REQUEST_SLY, ACTION_HOTEL});
    return seat;
}

/// One whole decision of a hard opponent in a four-player game, with the given moves left: the target,
/// then the move. The time includes copying the seat, which the decision changes.
void ComputerDecision(benchmark::State& state) {
    const Seat start = makeMidGameSeat();
    const std::vector<const Seat*> opponents(3, &start);
    for ([[maybe_unused]] auto iteration : state) {
        Seat seat = start;
        seat.hand.intMoveLeft = static_cast<int>(state.range(0));
        decideAIMove(seat, GameLogicZK::decideTargetPlayer2(opponents, true)->table);
        benchmark::DoNotOptimize(seat);
    }
}
BENCHMARK(ComputerDecision)->DenseRange(1, GameLogicZK::MAX_MOVES)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dudedi
