/*
 * Opens alerts and callouts on an owner node at one shared scale. A confirmation is an ordinary
 * alert whose handler compares the reported label with that of the first button.
 */
#include "Board/Basics/Alerts.h"

#include "Engine/Controls/Alert.h"

namespace dudedi {
namespace {

constexpr int ALERT_SCALE = 2;

} // namespace

Node& showAlert(Node& owner, AlertContent content, AlertHandler onClose) {
    return Alert::show(owner, std::move(content), ALERT_SCALE, std::move(onClose));
}

Node& showConfirmation(Node& owner, AlertContent content, std::function<void()> onConfirmed) {
    // The label is taken here because the content is moved away below. The content needs at least
    // one button.
    auto onClose = [yes = content.buttons.at(0),
                    onConfirmed = std::move(onConfirmed)](const std::string& label) {
        if (label == yes) {
            onConfirmed();
        }
    };
    return showAlert(owner, std::move(content), std::move(onClose));
}

Node& showCallout(Node& owner, AlertContent content, CalloutOptions options) {
    // This replaces any scale that the caller has set.
    options.scale = ALERT_SCALE;
    return Callout::show(owner, std::move(content), std::move(options));
}

} // namespace dudedi
