#pragma once

#include <string_view>

/// What a player is told when the rules refuse a tap.
namespace dudedi::GameLogicZK {

inline constexpr std::string_view ERR_INVALID_ACTION_CARDS = "Invalid Action Card(s).";
inline constexpr std::string_view ERR_NOT_ENOUGH_MOVES = "Not enough moves.";
inline constexpr std::string_view ERR_TOO_MANY_CARDS_SELECTED = "Too many cards selected.";
inline constexpr std::string_view ERR_NOT_YOUR_TURN = "Not your turn";
inline constexpr std::string_view ERR_TOO_MANY_CARDS_ON_HAND = "Too many cards on hand.";
inline constexpr std::string_view ERR_MAX_DISCARDED_CARD_EXCEED = "Max discarded cards exceeded.";

} // namespace dudedi::GameLogicZK
