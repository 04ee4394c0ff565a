#pragma once

#include "Engine/Controls/AlertContent.h"
#include "Engine/Controls/Callout.h"

// Alerts and callouts at the game's one scale. Each lasts no longer than its owner, and disposing the
// returned node closes it without a report.
namespace dudedi {

Node& showAlert(Node& owner, AlertContent content, AlertHandler onClose = {});

/// Asks with two buttons, and runs `onConfirmed` when the first is chosen.
Node& showConfirmation(Node& owner, AlertContent content, std::function<void()> onConfirmed);

Node& showCallout(Node& owner, AlertContent content, CalloutOptions options);

} // namespace dudedi
