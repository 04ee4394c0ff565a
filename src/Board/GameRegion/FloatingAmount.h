#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/TextStyle.h"

namespace dudedi {

/// The amount of a rent or a money request, which drifts up, fades and is gone. It takes no touches.
/// Its dark figures lie on a light plate, since the pile and the played card are beneath them.
class FloatingAmount : public Node {
protected:
    FloatingAmount(int intValue, const TextStyle& style, double seconds, float x);
};

/// What another player asks.
class ShowAIRentValue : public FloatingAmount {
public:
    explicit ShowAIRentValue(int intValue, float x = 0);
};

/// What the local player asks of each target.
class ShowPlayerRentValue : public FloatingAmount {
public:
    explicit ShowPlayerRentValue(int intValue);
};

} // namespace dudedi
