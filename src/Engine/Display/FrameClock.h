#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/Tween.h"

#include <functional>
#include <list>
#include <optional>

namespace dudedi {

/// Runs the tweens and delayed calls of the nodes. It knows only the seconds that it is handed, so it
/// stands still while nobody advances it. Nothing runs once its owner is disposed.
class FrameClock {
public:
    void addTween(Node& owner, Tween tween);
    void addDelayedCall(Node& owner, double seconds, std::function<void()> call);
    void addStepper(Node& owner, std::function<bool(double)> step);
    void removeTweens(const Node& owner);

    /// Runs everything in the order in which it was added; what is added meanwhile starts next time.
    void advance(double seconds);

    /// The seconds handed in so far.
    double now() const { return totalSeconds; }

    /// How long the clock can be left alone: 0 while something moves, none when nothing is to come.
    std::optional<double> secondsUntilDue() const;

private:
    enum class Kind { Tween, EndlessTween, DelayedCall, Stepper };

    struct Task {
        Ref<Node> owner;
        Kind kind;
        std::function<bool(double)> step; ///< given the elapsed seconds; false when it has finished
        std::function<void()> onComplete;
        double dueAt = 0; ///< a delayed call's time
    };

    void run(Task& task, double seconds);

    std::list<Task> tasks;
    double totalSeconds = 0;
};

} // namespace dudedi
