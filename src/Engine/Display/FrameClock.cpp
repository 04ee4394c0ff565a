/*
 * Runs tweens, delayed calls and steppers alike, as tasks whose step tells whether to go on.
 * `advance` moves the time, steps the tasks whose owner is still there and then drops the others.
 * Clearing the owner is how a task is ended or cancelled; it is erased only after the pass, so a
 * handler can add or cancel tasks during it.
 */
#include "Engine/Display/FrameClock.h"

#include "Engine/Display/Failures.h"

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

/// Sums of frame times fall a hair short of the round figures that they should reach.
constexpr double TOLERANCE_SECONDS = 1e-9;

double eased(Transition transition, double ratio) {
    switch (transition) {
    case Transition::EaseIn: return std::pow(ratio, 3);
    // Both halves meet at 0.5, where 4 * 0.125 and 1 - 4 * 0.125 agree.
    case Transition::EaseInOut: return ratio < 0.5 ? 4 * std::pow(ratio, 3) : 1 - 4 * std::pow(1 - ratio, 3);
    case Transition::Linear: break;
    }
    return ratio;
}

/// One tween under way, from the values that its node had at the start.
class Motion {
public:
    Motion(Node& node, Tween goal)
        : node(node), goal(std::move(goal)), position(node.position()), alpha(node.alpha()),
          scale(node.scale()) {}

    bool operator()(double seconds) {
        // An endless tween carries its overshoot into the next round: 0.9 plus 0.2 of a 1 second
        // tween goes on at 0.1.
        elapsed = goal.isEndless ? std::fmod(elapsed + seconds, goal.seconds) : elapsed + seconds;
        const bool isOver = !goal.isEndless && elapsed >= goal.seconds - TOLERANCE_SECONDS;
        // The last step shows exactly 1, so the node lands on its goal however late the frame
        // came.
        show(isOver ? 1 : static_cast<float>(eased(goal.transition, elapsed / goal.seconds)));
        return !isOver;
    }

private:
    // Only values that the tween names are set, which leaves the others free for another tween.
    void show(float ratio) {
        if (goal.position) {
            node.setPosition({std::lerp(position.x, goal.position->x, ratio),
                              std::lerp(position.y, goal.position->y, ratio)});
        }
        if (goal.alpha) {
            node.setAlpha(std::lerp(alpha, *goal.alpha, ratio));
        }
        if (goal.scale) {
            node.setScale(std::lerp(scale, *goal.scale, ratio));
        }
    }

    Node& node;
    Tween goal;
    Point position;
    float alpha;
    float scale;
    double elapsed = 0;
};

} // namespace

void FrameClock::addTween(Node& owner, Tween tween) {
    const Kind kind = tween.isEndless ? Kind::EndlessTween : Kind::Tween;
    // Taken out first, because the tween itself is moved into the `Motion` next.
    auto onComplete = std::move(tween.onComplete);
    tasks.push_back({owner, kind, Motion(owner, std::move(tween)), std::move(onComplete)});
}

void FrameClock::addDelayedCall(Node& owner, double seconds, std::function<void()> call) {
    const double dueAt = totalSeconds + seconds;
    // Ten frames of 0.1 add up to 0.9999999999999999, which the tolerance lets pass for a delay of
    // 1.
    const auto isWaiting = [this, dueAt](double) { return totalSeconds < dueAt - TOLERANCE_SECONDS; };
    tasks.push_back({owner, Kind::DelayedCall, isWaiting, std::move(call), dueAt});
}

void FrameClock::addStepper(Node& owner, std::function<bool(double)> step) {
    tasks.push_back({owner, Kind::Stepper, std::move(step)});
}

void FrameClock::removeTweens(const Node& owner) {
    for (Task& task : tasks) {
        if (task.owner.get() == &owner && (task.kind == Kind::Tween || task.kind == Kind::EndlessTween)) {
            task.owner = {};
        }
    }
}

void FrameClock::advance(double seconds) {
    totalSeconds += seconds;
    auto task = tasks.begin();
    // The count is taken beforehand, so tasks added by a handler wait for the next frame. A call
    // that keeps adding itself cannot hold up this one.
    for (std::size_t left = tasks.size(); left > 0; --left, ++task) {
        if (task->owner) {
            run(*task, seconds);
        }
    }
    tasks.remove_if([](const Task& each) { return !each.owner; });
}

void FrameClock::run(Task& task, double seconds) {
    // Stays false if the step throws, which ends the task.
    bool goesOn = false;
    Failures::guard([&] { goesOn = task.step(seconds); });
    if (!goesOn) {
        // Cleared before the closing call, so the task is over even if that call throws.
        task.owner = {};
        if (task.onComplete) {
            Failures::guard(task.onComplete);
        }
    }
}

std::optional<double> FrameClock::secondsUntilDue() const {
    std::optional<double> soonest;
    for (const Task& task : tasks) {
        // A hidden endless tween has nothing to show and never completes, so it asks for no frame.
        if (!task.owner || (task.kind == Kind::EndlessTween && !task.owner->isShowing())) {
            continue;
        }
        // Only a delayed call can wait; the other kinds want the next frame at once. Calls due in
        // 0.5 and 0.2 seconds give 0.2, a tween beside them gives 0, and no task at all gives an
        // empty result.
        const double wait = task.kind == Kind::DelayedCall ? std::max(0.0, task.dueAt - totalSeconds) : 0;
        soonest = std::min(wait, soonest.value_or(wait));
    }
    return soonest;
}

} // namespace dudedi
