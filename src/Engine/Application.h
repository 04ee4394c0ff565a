#pragma once

#include "Engine/Display/Canvas.h"
#include "Engine/Display/Fonts.h"
#include "Engine/Display/Stage.h"
#include "Engine/Display/Transform.h"
#include "Engine/Platform/InputQueue.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Platform/Single.h"
#include "Engine/Platform/Speaker.h"
#include "Engine/Platform/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace dudedi {

/// A window that shows a stage. It never reads the real clock or the input queue: the main loop, or a
/// test, hands it time and input. A subclass fills the stage and answers the application-wide events.
class Application : public Single<Application> {
public:
    Application(const std::string& title, Size stageSize);
    virtual ~Application() = default;

    Stage& stage() { return theStage; }
    const Window& window() const { return theWindow; }
    /// Where the stage lies in the window.
    Transform viewPort() const { return placedIn(theWindow.size()); }

    /// Sends the exiting event, after which the main loop ends.
    void exit();
    bool hasExited() const { return exited; }

    // One turn of the loop, in its order

    void advance(double seconds);
    void handle(const InputEvent& event);
    /// Runs what has happened on the sockets, also while the application is stopped.
    void handleSockets();
    void endFrame();
    bool needsFrame() const { return isRunning && theStage.needsFrame(); }
    void draw();

    /// How long nothing will happen unless there is input; none if for ever.
    std::optional<double> secondsUntilDue() const;

protected:
    void start();
    /// Holds the frame clock, the drawing and the sounds, and drops the timer.
    void stop();
    /// Replaces the one one-shot timer, which runs even while the application is stopped.
    void startTimer(double seconds, std::function<void()> onTime);

    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void handler_exit() {}
    /// Hears every key. No key has an effect of its own, beyond reaching the node with the focus.
    virtual void onKeyDown(Key) {}
    virtual void onFrameEnded() {}

private:
    struct Timer {
        double secondsLeft;
        std::function<void()> onTime;
    };

    Transform placedIn(Size room) const;
    void advanceTimer(double seconds);
    void receive(const TouchInput& touch);
    void receive(const WheelInput& wheel);
    void receive(Key key);
    void receive(const TypedInput& typed);
    void receive(WindowChange change);

    Window theWindow;
    Renderer renderer{theWindow};
    Canvas canvas{renderer};
    Speaker speaker;
    Fonts fonts;
    Stage theStage;
    std::optional<Timer> timer;
    bool isRunning = true;
    bool exited = false;
};

} // namespace dudedi
