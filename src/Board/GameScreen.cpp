#include "Board/GameScreen.h"

#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/ImageButton.h"

namespace dudedi {
namespace {

constexpr Rect SIDE_MENU_BUTTON{550, 770, 60, 60};

} // namespace

GameScreen::GameScreen() : Node(SIZE), tableLayer(add<Node>()) {
    addAt<ImageButton>(SIDE_MENU_BUTTON.origin(), AssetBoss::picture("sidemenu"), SIDE_MENU_BUTTON.size(),
                       [this] { emit(ShowMenu{}); });
}

} // namespace dudedi
