#pragma once

#include "Play/P2PLAN/Messages/ZKLANMove.h"
#include "Rules/Seat/Seat.h"

#include <string>
#include <vector>

/// The moves that a network table sends, each with the fields that its type carries. Seats are given as
/// they stand after the move.
namespace dudedi::Moves {

/// With no cards, the table was rearranged.
ZKLANMove toTable(const Seat& mover, std::vector<Card> cards);
ZKLANMove pass(std::string mover);
ZKLANMove discard(std::string mover, std::vector<Card> cards);
/// `winner` is empty for a draw.
ZKLANMove endNow(std::string mover, std::string winner);

ZKLANMove askRent(std::string striker, std::string target, int amount, std::vector<Card> cards = {});
ZKLANMove payRent(const Seat& striker, const Seat& payer, std::vector<Card> cards);
ZKLANMove refuseRent(const Seat& striker, std::string target, int amount);

ZKLANMove askSteal(std::string striker, std::string target, const Steal& steal);
ZKLANMove paySteal(const Seat& striker, const Seat& target, const Steal& steal);
ZKLANMove refuseSteal(std::string striker, std::string target, const Steal& steal);

/// The ask once more, as the counter to a No.
ZKLANMove repeated(ZKLANMove ask);

} // namespace dudedi::Moves
