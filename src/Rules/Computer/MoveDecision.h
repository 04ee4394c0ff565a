#pragma once

#include "Rules/Seat/Seat.h"

namespace dudedi {

/// Plans at most one move of a computer, which has a move left, and queues it in `arrIntermediateCards`.
/// By then its cards have left the hand, what it banks or lays is on its table and the move is counted.
/// `target` is the table of the opponent that it aims at. Easy and hard opponents decide alike.
void decideAIMove(Seat& seat, const TableCards& target);

} // namespace dudedi
