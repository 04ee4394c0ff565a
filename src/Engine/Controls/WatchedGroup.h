#pragma once

#include "Engine/Display/Node.h"

#include <functional>

namespace dudedi {

/// A group that others add to, and that tells the control around it when its children change.
class WatchedGroup : public Node {
public:
    explicit WatchedGroup(std::function<void()> onChanged) : onChanged(std::move(onChanged)) {}

private:
    void onChildrenChanged() override { onChanged(); }

    std::function<void()> onChanged;
};

} // namespace dudedi
