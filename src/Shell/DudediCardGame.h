#pragma once

#include "Engine/Application.h"

namespace dudedi {

/// The application: puts `Home` on the stage, and answers the back key and the life cycle's events.
class DudediCardGame : public Application {
public:
    static constexpr float StageWidth = 640;
    static constexpr float StageHeight = 960;

    DudediCardGame();
    ~DudediCardGame() override;

    static void alertQuitGame();

private:
    void onActivate() override;
    void onDeactivate() override;
    void onExiting() override;
    void onKeyDown(Key key) override;
    void onFrameEnded() override;
};

} // namespace dudedi
