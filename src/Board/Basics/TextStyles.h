/*
 * Defines the font names and the ready-made text styles as compile-time constants. Each style
 * joins a font, a size and a colour, and some add left alignment; the others keep the default of
 * TextStyle. The constants are inline, so all the files that include them share one definition,
 * and changing a style changes every text that uses it.
 */
#pragma once

#include "Engine/Display/TextStyle.h"

#include <string_view>

namespace dudedi::GameLogicZK {

inline constexpr std::string_view GAME_FONT_ROBOTO = "Roboto";
inline constexpr std::string_view GAME_FONT_ROBOTOSLAB = "RobotoSlab";
inline constexpr std::string_view GAME_FONTTISA = "fonttisa";

inline constexpr TextStyle GAME_TISA28WHITE_ALIGNT_LEFT{GAME_FONTTISA, 28, 0xFFFFFF, Align::Left};
inline constexpr TextStyle GAME_TISA28WHITE{GAME_FONTTISA, 28, 0xFFFFFF};
inline constexpr TextStyle GAME_TISA30BLACK{GAME_FONTTISA, 30, 0x000000};
inline constexpr TextStyle GAME_TISA36WHITE{GAME_FONTTISA, 36, 0xFFFFFF};
inline constexpr TextStyle GAME_TISA40WHITE{GAME_FONTTISA, 40, 0xFFFFFF};
inline constexpr TextStyle GAME_TISA40RED{GAME_FONTTISA, 40, 0xFF0000};
inline constexpr TextStyle GAME_TISA42WHITE{GAME_FONTTISA, 42, 0xFFFFFF};
inline constexpr TextStyle GAME_TISA50LIGHTRED{GAME_FONTTISA, 50, 0x660000};
// The colour has red 0, green 0x19 = 25 and blue 0xC8 = 200, so it shows as blue.
inline constexpr TextStyle GAME_TISA50LIGHTGREEN{GAME_FONTTISA, 50, 0x0019C8};
// The size in effect is 40.
inline constexpr TextStyle GAME_TEXTROBOTOSLAB35BLACK{GAME_FONT_ROBOTOSLAB, 40, 0x000000};
inline constexpr TextStyle GAME_TEXTROBOTO45WHITE{GAME_FONT_ROBOTO, 45, 0xFFFFFF};
inline constexpr TextStyle GAME_ROBOTO48WHITE{GAME_FONT_ROBOTO, 48, 0xFFFFFF};
inline constexpr TextStyle GAME_ROBOTO25WHITE{GAME_FONT_ROBOTO, 25, 0xFFFFFF};
inline constexpr TextStyle GAME_ROBOTO22WHITE_ALIGNT_LEFT{GAME_FONT_ROBOTO, 22, 0xFFFFFF, Align::Left};
inline constexpr TextStyle GAME_ROBOTO25WHITE_ALIGNT_LEFT{GAME_FONT_ROBOTO, 25, 0xFFFFFF, Align::Left};

} // namespace dudedi::GameLogicZK
