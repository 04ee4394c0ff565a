#pragma once

#include "Engine/Platform/Sdl.h"
#include "Engine/Platform/Single.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dudedi {

/// A decoded sound; empty on a machine without an audio device.
using Sound = Sdl::Owned<Mix_Chunk>;

/// Plays sounds over each other, or stays silent where there is no audio device and says so in one line on
/// stderr. An open device costs processor time even in silence, so it is opened when needed and closed a
/// while after the last sound.
class Speaker : public Single<Speaker> {
public:
    Speaker() = default;
    ~Speaker();

    /// Opens the device, whose format the sound takes. Throws on a file that is no sound.
    Sound decode(std::string_view file);
    /// The sound starts when the frame ends, so that opening the device never delays a picture.
    void play(const Sound& sound);
    void stopAll();
    void close();

    void endFrame();
    /// Counts real seconds towards closing the device.
    void advance(double seconds);
    /// None while the device is closed.
    std::optional<double> secondsUntilClosing() const { return openFor; }

private:
    bool open();

    std::vector<Mix_Chunk*> soundsToStart;
    std::optional<double> openFor;
    bool hasDevice = true;
};

} // namespace dudedi
