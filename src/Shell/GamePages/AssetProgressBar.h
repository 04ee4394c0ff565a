#pragma once

#include "Engine/Controls/ProgressBar.h"
#include "Engine/Display/TextField.h"

namespace dudedi {

/// The loading bar, with its percentage written over it.
class AssetProgressBar : public Node {
public:
    static constexpr float BAR_WIDTH = 540;
    static constexpr float BAR_HEIGHT = 50;

    AssetProgressBar();

    /// `ratio` runs from 0 to 1.
    void updateBarMove(double ratio);

private:
    ProgressBar& bar;
    TextField& label;
};

} // namespace dudedi
