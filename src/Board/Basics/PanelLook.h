#pragma once

#include "Board/Basics/TextStyles.h"
#include "Engine/Controls/Panel.h"

/// The one look that the menu panels and the in-game pop-ups share.
namespace dudedi::DataCenter {

inline constexpr Color HEADER_BAND_COLOR = 0x663300;

constexpr HeaderLook getHeaderFactory(Color band = HEADER_BAND_COLOR) {
    return {band, GameLogicZK::GAME_ROBOTO48WHITE};
}

constexpr HeaderLook getInGamePopupHeaderFactory(Color band = HEADER_BAND_COLOR) {
    return {band, GameLogicZK::GAME_ROBOTO25WHITE};
}

/// The label of a menu panel's header button.
constexpr TextStyle getLabelFactory() {
    return {GameLogicZK::GAME_FONT_ROBOTO, 32, 0x000000};
}

} // namespace dudedi::DataCenter
