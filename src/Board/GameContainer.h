#pragma once

#include "Board/GameScreen.h"
#include "Engine/Controls/Drawers.h"

#include <functional>
#include <memory>

namespace dudedi {

/// A running game with the side menu as its drawer. Single-player games, lessons and network games all
/// lie in one of these, and differ only in what they hand to it.
class GameContainer : public Drawers {
public:
    /// The menu's "Info" adds the card catalogue to `catalogueHost`, which must outlive the container.
    /// Its "Home", once confirmed, silences the sounds, disposes the container and calls `afterLeaving`.
    GameContainer(std::unique_ptr<GameScreen> screen, Node& catalogueHost,
                  std::function<void()> afterLeaving = {});

private:
    void confirmLeaving();
    void onGoToHome();

    std::function<void()> afterLeaving;
};

} // namespace dudedi
