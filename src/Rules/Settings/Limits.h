#pragma once

/// The limits that every table shares.
namespace dudedi::GameLogicZK {

/// Moves per turn; each card played from the hand is one move.
inline constexpr int MAX_MOVES = 3;
/// The most cards that a hand may hold when its turn ends.
inline constexpr int MAX_CARD_ON_HAND = 7;
/// Cards dealt to each seat.
inline constexpr int INIT_CARDS = 5;
/// Cards drawn at the start of a turn, and for a Pass.
inline constexpr int NUM_CARDS_GIVEN = 2;
/// Cards drawn at the start of a turn with an empty hand.
inline constexpr int NUM_CARDS_GIVEN_SPECIAL = 5;
/// A draw that leaves fewer cards than this brings the discard pile back.
inline constexpr int MINIMUM_CARDS_IN_THE_CENTER = 10;
/// With this many cards left or fewer, an easy opponent draws like everyone else.
inline constexpr int MAXIMUM_CARDS_AI_GET_NORMAL = 16;
/// What each Double Rent multiplies a rent by.
inline constexpr int DOUBLE_RENT_FACTOR = 2;

/// The complete sets that win a lesson, whatever the stored goal.
inline constexpr int TUTORIAL_GOAL_SETS = 3;

} // namespace dudedi::GameLogicZK
