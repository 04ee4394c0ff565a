/*
 * Gives a stage its time, input and drawing, one call per step of the main loop. Input reaches the
 * stage through the inverse of the same placement that draws it, so a touch lands on what is shown
 * under it. The frame clock moves only while the application runs, but the sounds and the one-shot
 * timer move in either state.
 */
#include "Engine/Application.h"

#include "Engine/Display/Failures.h"
#include "Engine/Display/TreePainting.h"
#include "Engine/Platform/Tcp.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

std::optional<double> sooner(std::optional<double> one, std::optional<double> other) {
    return one && other ? std::min(one, other) : one ? one : other;
}

} // namespace

Application::Application(const std::string& title, Size stageSize)
    : theWindow(title, stageSize), theStage(stageSize) {
    theWindow.show();
}

Transform Application::placedIn(Size room) const {
    return Window::IS_FULL_SCREEN ? Transform::stretching(theStage.size(), room)
                                  : Transform::showingAll(theStage.size(), room);
}

// The flag is set before the handler runs, so a second call, even from inside the handler, does
// nothing.
void Application::exit() {
    if (!std::exchange(exited, true)) {
        handler_exit();
    }
}

// No frame is drawn while stopped, so what changed meanwhile needs a fresh one.
void Application::start() {
    isRunning = true;
    theStage.requestFrame();
}

// A timer that is to run while stopped must be started after this call, which drops the present
// one.
void Application::stop() {
    isRunning = false;
    timer.reset();
    theStage.cancelTouch();
    speaker.close();
}

void Application::startTimer(double seconds, std::function<void()> onTime) {
    timer = Timer{seconds, std::move(onTime)};
}

void Application::advance(double seconds) {
    speaker.advance(seconds);
    if (isRunning) {
        theStage.clock().advance(seconds);
    }
    advanceTimer(seconds);
}

// The timer is taken out before its callback runs, so the callback can start the next one without
// having it cleared.
void Application::advanceTimer(double seconds) {
    if (timer && (timer->secondsLeft -= seconds) <= 0) {
        Failures::guard(std::exchange(timer, std::nullopt)->onTime);
    }
}

void Application::handle(const InputEvent& event) {
    Failures::guard([&] { std::visit([this](const auto& input) { receive(input); }, event); });
}

void Application::handleSockets() {
    for (const Tcp::Event& event : Tcp::takeEvents()) {
        Failures::guard(event);
    }
}

void Application::receive(const TouchInput& touch) {
    theStage.touch(touch.phase, viewPort().undo(touch.position));
}

void Application::receive(const WheelInput& wheel) {
    theStage.wheel(viewPort().undo(wheel.position), wheel.steps);
}

void Application::receive(Key key) {
    if (Node* focus = theStage.focus()) {
        focus->emit(KeyDown{key});
    }
    onKeyDown(key);
}

void Application::receive(const TypedInput& typed) {
    if (Node* focus = theStage.focus()) {
        focus->emit(TextTyped{typed.text});
    }
}

void Application::receive(WindowChange change) {
    switch (change) {
    case WindowChange::Exposed: theStage.requestFrame(); break;
    case WindowChange::Deactivated: onDeactivate(); break;
    case WindowChange::Activated: onActivate(); break;
    case WindowChange::Closed: exit(); break;
    }
}

// The subclass hears of the end of the frame last, after the stage and the speaker.
void Application::endFrame() {
    theStage.endFrame();
    speaker.endFrame();
    onFrameEnded();
}

// Scales to the renderer's output size, while input uses the window's size, as the two can differ.
void Application::draw() {
    canvas.beginFrame();
    paintTree(theStage, Painter(canvas, placedIn(renderer.outputSize()), theStage.size()));
    canvas.endFrame();
    theStage.markDrawn();
}

std::optional<double> Application::secondsUntilDue() const {
    const auto clockDue = isRunning ? theStage.clock().secondsUntilDue() : std::nullopt;
    const auto timerDue = timer ? std::optional(timer->secondsLeft) : std::nullopt;
    return sooner(sooner(clockDue, timerDue), speaker.secondsUntilClosing());
}

} // namespace dudedi
