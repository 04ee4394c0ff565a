/*
 * Sends the effects through one gate, which reads the quit and mute flags at each call and then
 * has the asset library play the sound by its resource name.
 */
#include "Board/GameAssets/Sounds.h"

#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/EmbeddedAssets.h"
#include "Engine/Platform/Speaker.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi::Sounds {
namespace {

void play(const Resource& sound) {
    // The library is touched only past this test; `value()` throws while it is absent.
    if (!DataCenter::IsGameQuitted && !DataCenter::getIsMute()) {
        AssetBoss::theAsset.value().playSound(sound.name);
    }
}

} // namespace

void playMoveSound() {
    play(EmbeddedAssets::move);
}

void playActionSound() {
    play(EmbeddedAssets::action);
}

void playSayNo() {
    play(EmbeddedAssets::bomb);
}

void playNext() {
    play(EmbeddedAssets::next);
}

void playRecycle() {
    play(EmbeddedAssets::recycle);
}

void playHitSound() {
    play(EmbeddedAssets::hit);
}

void playCorrect() {
    play(EmbeddedAssets::correct);
}

void playTadaSound() {
    play(EmbeddedAssets::tada);
}

void playFailSound() {
    play(EmbeddedAssets::fail);
}

// Skips the gate, so neither flag holds it back.
void stopAll() {
    Speaker::current().stopAll();
}

} // namespace dudedi::Sounds
