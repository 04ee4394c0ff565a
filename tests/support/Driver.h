#pragma once

#include "support/StageDriver.h"
#include "support/TemporaryStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dudedi {

/// Where a test takes the game over.
enum class StartAt {
    Splash,      ///< before anything is loaded
    WelcomePage, ///< when the splash screen has gone
    EmptyStage,  ///< likewise, with all screens disposed: for a test of one widget
};

struct DriverOptions {
    std::uint64_t seed = 1;
    StartAt startAt = StartAt::WelcomePage;
};

/// Starts the real game without a window or sound, in a fresh data folder, and plays it by touch.
/// A test that fails prints the seed that repeats it.
class Driver : public StageDriver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver() override;

    /// Ends the game and starts it again, with the same options and the same data folder.
    void restart();

    const Picture& picture(std::string_view name) override;
    const TemporaryStore& store() const { return temporaryStore; }

    /// The names of the sounds played since the start, or since `forgetSounds`.
    const std::vector<std::string>& sounds() const { return playedSounds; }
    void forgetSounds() { playedSounds.clear(); }

private:
    void startGame();

    DriverOptions options;
    TemporaryStore temporaryStore;
    std::vector<std::string> playedSounds;
};

} // namespace dudedi
