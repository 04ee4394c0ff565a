#pragma once

#include "Engine/Controls/Modal.h"

namespace dudedi {

/// A modal question in the middle of the stage.
class Alert : public Modal {
public:
    /// Shows an alert on top of everything, for no longer than `owner` lives. A button closes it and then
    /// reports its label; disposing the returned node closes it silently.
    static Node& show(Node& owner, AlertContent content, float scale, AlertHandler onClose = {});

    Alert(const AlertContent& content, float scale, AlertHandler onClose);
};

} // namespace dudedi
