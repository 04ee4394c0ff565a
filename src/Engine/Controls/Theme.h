#pragma once

#include "Engine/Display/TextStyle.h"

/// The one look of all controls: a gold accent and cream text on deep blue-green.
namespace dudedi::Theme {

constexpr Color BACKGROUND = 0x0B2B33;
constexpr Color SURFACE = 0x123C46;
constexpr Color RAISED_SURFACE = 0x1E5664; ///< a surface that is pressed or selected
constexpr Color WELL = 0x071E24;           ///< what is sunk into a surface, such as an input
constexpr Color OUTLINE = 0x2F6B79;
constexpr Color SHADOW = 0x000000;
constexpr Color GOLD = 0xF2B84B;
constexpr Color CREAM = 0xFBF3E0;
constexpr Color MIST = 0xA9C6CC; ///< what should be seen but not stand out

constexpr float CORNER_RADIUS = 12;

constexpr TextStyle HEADER_TITLE{.size = 36, .color = CREAM, .isBold = true};
constexpr TextStyle HEADING_LABEL{.size = 25, .color = CREAM, .isBold = true};
constexpr TextStyle BUTTON_LABEL{.size = 26, .color = 0x000000};
constexpr TextStyle RADIO_LABEL{.size = 25, .color = CREAM};
/// Meant to be shown at twice its size.
constexpr TextStyle ROW_LABEL{.size = 16, .color = CREAM, .align = Align::Left};

} // namespace dudedi::Theme
