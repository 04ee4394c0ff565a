#pragma once

/// The timings and strengths of the effects that every table shares.
namespace dudedi::GameLogicZK {

/// Seconds that a discarded card takes to fly to the pile.
inline constexpr double TIME_DISCARD_CARD = 1.5;
/// Seconds of a card animation in the tutorials.
inline constexpr double CARD_FADE_OUT_TIME = 1.3;
/// The alpha to which a blinking hint fades, and the seconds of one fade.
inline constexpr double TUTORIAL_FADEIN = 0.35;
inline constexpr double TUTORIAL_FADEIN_TIME = 1.4;
/// The alpha of a selected card.
inline constexpr double CARD_DIM_ALPHA = 0.5;

} // namespace dudedi::GameLogicZK
