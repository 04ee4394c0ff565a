#pragma once

#include "Engine/Display/ImageButton.h"

namespace dudedi {

/// Mutes and unmutes. Unlike the side menu, it also cuts off a sound that is playing.
class ButtonSound : public ImageButton {
public:
    ButtonSound();

private:
    void toggle();
    void updateSoundImage();
};

} // namespace dudedi
