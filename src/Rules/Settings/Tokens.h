/*
 * Names the tokens that stand for the player's choices, so that the code that stores a choice and
 * the code that recognises it use the same text. The texts end up in saved data: changing one
 * would make choices saved earlier unrecognisable, even though the program still builds.
 */
#pragma once

#include <string_view>

/// The texts under which the player's choices are stored.
namespace dudedi::GameLogicZK {

// The check for the easy game compares with this token alone; other texts count as not easy.
inline constexpr std::string_view MODE_EASY = "EASY";
inline constexpr std::string_view MODE_HARD = "HARD";

inline constexpr std::string_view MODE_2P = "MODE_2P";
inline constexpr std::string_view MODE_3P = "MODE_3P";
inline constexpr std::string_view MODE_4P = "MODE_4P";

inline constexpr std::string_view MODE_3_SETS = "MODE_3_SETS";
inline constexpr std::string_view MODE_4_SETS = "MODE_4_SETS";
inline constexpr std::string_view MODE_5_SETS = "MODE_5_SETS";

inline constexpr std::string_view MODE_GOAL_30M = "MODE_GOAL_30M";
inline constexpr std::string_view MODE_GOAL_40M = "MODE_GOAL_40M";
inline constexpr std::string_view MODE_GOAL_50M = "MODE_GOAL_50M";

inline constexpr std::string_view MODE_CARD_FADE_FASTER = "MODE_CARD_FADE_FASTER";
inline constexpr std::string_view MODE_CARD_FADE_FAST = "MODE_CARD_FADE_FAST";
inline constexpr std::string_view MODE_CARD_FADE_SLOW = "MODE_CARD_FADE_SLOW";

inline constexpr std::string_view MODE_HAND_CARD_LIMIT_YES = "MODE_HAND_CARD_LIMIT_YES";
inline constexpr std::string_view MODE_HAND_CARD_LIMIT_NO = "MODE_HAND_CARD_LIMIT_NO";

// Besides being the stored choice of game mode, these two are the top-level keys of the
// statistics, so changing them would also lose sight of the saved results.
inline constexpr std::string_view MODE_PROPERTY = "MODE_PROPERTY";
inline constexpr std::string_view MODE_MONEY = "MODE_MONEY";

} // namespace dudedi::GameLogicZK
