#pragma once

#include "Engine/Platform/InputQueue.h"
#include "Engine/Platform/Window.h"

#include <optional>
#include <vector>

namespace dudedi {

/// `InputQueue::wait`, but it also ends when something happens on a socket. While there are sockets it
/// may return early with nothing.
std::vector<InputEvent> waitForInputOrSockets(const Window& window, std::optional<double> seconds);

} // namespace dudedi
