#pragma once

#include "Engine/Application.h"

namespace dudedi {

/// The application: puts `Home` on the stage, and answers the back key and the life cycle's events.
class DudediCardGame : public Application {
public:
    DudediCardGame();
    ~DudediCardGame() override;

    static void alertQuitGame();

private:
    void onActivate() override;
    void doActivate();
    void onDeactivate() override;
    void handler_exit() override;
    void onKeyDown(Key key) override;
    void onFrameEnded() override;
};

} // namespace dudedi
