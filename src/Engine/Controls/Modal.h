#pragma once

#include "Engine/Controls/AlertContent.h"
#include "Engine/Display/Node.h"

namespace dudedi {

/// The base of alerts and callouts: a veil over the whole stage that keeps touches from what lies beneath.
class Modal : public Node {
protected:
    /// `dimming` is the veil's opacity.
    Modal(float dimming, AlertHandler onClose);

    /// Disposes the modal, then reports `label`.
    void close(const std::string& label);

private:
    AlertHandler onClose;
};

} // namespace dudedi
