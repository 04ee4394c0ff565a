#pragma once

/// The nine sound effects. All are silent while muted, and from the moment the player leaves a game
/// through the side menu until the next one starts.
namespace dudedi::Sounds {

void playMoveSound();
void playActionSound();
void playSayNo();
void playNext();
void playRecycle();
void playHitSound();
void playCorrect();
void playTadaSound();
void playFailSound();

/// Cuts off whatever is playing.
void stopAll();

} // namespace dudedi::Sounds
