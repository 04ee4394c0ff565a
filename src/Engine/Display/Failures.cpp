/*
 * Keeps one hook for the whole program; without one, a reported failure is dropped silently.
 */
#include "Engine/Display/Failures.h"

namespace dudedi::Failures {
namespace {

Hook currentHook;

} // namespace

void setHook(Hook hook) {
    currentHook = std::move(hook);
}

void report(const std::exception& failure) {
    if (currentHook) {
        currentHook(failure);
    }
}

} // namespace dudedi::Failures
