#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dudedi {

/// What an alert or a callout says. The message and the buttons may be left out.
struct AlertContent {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Hears the label of the button that was chosen.
using AlertHandler = std::function<void(const std::string& label)>;

} // namespace dudedi
