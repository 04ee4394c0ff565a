#pragma once

#include "Engine/Application.h"

#include <chrono>
#include <optional>

namespace dudedi {

/// Hands real time and real input to an application. It draws only when the picture has changed, at
/// most once per refresh of the screen, and otherwise sleeps until there is input, a socket stirs or
/// something is due.
class MainLoop {
public:
    explicit MainLoop(Application& application) : application(application) {}

    /// Returns when the application has exited.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    double now() const;
    void beginFrameIfDue();
    std::optional<double> secondsToSleep() const;
    void sleepAndCatchUp();

    Application& application;
    Clock::time_point startTime = Clock::now();
    double advancedTo = 0;
    double nextFrameAt = 0;
};

} // namespace dudedi
