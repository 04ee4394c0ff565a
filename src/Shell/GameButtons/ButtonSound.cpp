/*
 * A tap flips the stored mute flag, stops playing sounds if it is now muted, and then fetches the
 * picture again; storing comes first because soundPicture() is not told the new state.
 */
#include "Shell/GameButtons/ButtonSound.h"

#include "Board/Basics/SoundPicture.h"
#include "Board/GameAssets/Sounds.h"

namespace dudedi {
namespace {

constexpr Size BUTTON_SIZE{80, 80};

} // namespace

ButtonSound::ButtonSound() : ImageButton(soundPicture(), BUTTON_SIZE, [this] { toggle(); }) {}

void ButtonSound::toggle() {
    const bool isMute = !DataCenter::getIsMute();
    DataCenter::setIsMute(isMute);
    if (isMute) {
        Sounds::stopAll();
    }
    updateSoundImage();
}

void ButtonSound::updateSoundImage() {
    setPicture(soundPicture());
}

} // namespace dudedi
