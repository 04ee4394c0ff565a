/*
 * Creates the table layer before the menu button, so a table added later still lies beneath the
 * button.
 */
#include "Board/GameScreen.h"

#include "Board/Basics/PictureButton.h"
#include "Board/Basics/StageSize.h"

namespace dudedi {
namespace {

constexpr Rect SIDE_MENU_BUTTON{550, 770, 60, 60};

} // namespace

GameScreen::GameScreen() : Node(STAGE_SIZE), tableLayer(add<Node>()) {
    addPictureButton(*this, SIDE_MENU_BUTTON, "sidemenu", [this] { emit(ShowMenu{}); });
}

} // namespace dudedi
