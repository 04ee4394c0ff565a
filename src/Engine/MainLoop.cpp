#include "Engine/MainLoop.h"

#include "Engine/Platform/NetworkWait.h"

#include <algorithm>
#include <utility>

namespace dudedi {

void MainLoop::run() {
    while (!application.hasExited()) {
        beginFrameIfDue();
        application.endFrame();
        sleepAndCatchUp();
    }
}

double MainLoop::now() const {
    return std::chrono::duration<double>(Clock::now() - startTime).count();
}

void MainLoop::beginFrameIfDue() {
    const double time = now();
    if (time < nextFrameAt || !(application.needsFrame() || application.secondsUntilDue() == 0)) {
        return;
    }
    // Frames keep their beat through a sleep that ran a little long, and start afresh after a pause.
    const double frameSeconds = application.window().frameSeconds();
    nextFrameAt = (time - nextFrameAt < frameSeconds / 2 ? nextFrameAt : time) + frameSeconds;
    if (application.needsFrame()) {
        application.draw();
    }
}

std::optional<double> MainLoop::secondsToSleep() const {
    const std::optional<double> due = application.needsFrame() ? 0 : application.secondsUntilDue();
    if (!due) {
        return std::nullopt;
    }
    return std::max(0.0, std::max(advancedTo + *due, nextFrameAt) - now());
}

// The clock goes first, so that a tween started by the input is not charged with the sleep before it.
void MainLoop::sleepAndCatchUp() {
    const std::vector<InputEvent> events = waitForInputOrSockets(application.window(), secondsToSleep());
    const double time = now();
    application.advance(time - std::exchange(advancedTo, time));
    for (const InputEvent& event : events) {
        application.handle(event);
    }
    application.handleSockets();
}

} // namespace dudedi
