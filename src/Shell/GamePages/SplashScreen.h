#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// The first screen. Once on the stage it fills the asset library under a progress bar and fades the
/// logo in; then it asks for the welcome page and goes.
class SplashScreen : public Node {
public:
    SplashScreen();

private:
    void loadAllTexture();
    void fadeLogoIn();
    void fireMain();
};

} // namespace dudedi
