#pragma once

#include "Engine/Display/Node.h"

#include <string>

namespace dudedi {

/// Tells everyone but the target of an action whom they are waiting for. There is one at a time, and it
/// goes by itself when the answer takes long.
class WaitingAlert {
public:
    explicit WaitingAlert(Node& owner) : owner(owner) {}

    void doShowBufferWaitingTarget(const std::string& target);
    void doHideBufferWaitingTarget() { alertWaitTarget.dispose(); }
    /// Shows none from now on: it has no button, and must not come to lie over one that leads home.
    void retire();

private:
    Node& owner;
    Ref<Node> alertWaitTarget;
    bool isRetired = false;
};

} // namespace dudedi
