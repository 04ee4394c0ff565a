#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

/// The one place where what a handler throws is caught. The handler's work stops where it failed, and
/// the application goes on.
namespace dudedi::Failures {

/// The exception to that rule: it passes every guard, and ends the program.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Hook = std::function<void(const std::exception&)>;

/// Lets `hook` see every failure before it is dropped.
void setHook(Hook hook);

void report(const std::exception& failure);

template <class Work>
void guard(Work&& work) {
    try {
        work();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& failure) {
        report(failure);
    }
}

} // namespace dudedi::Failures
