#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// The frame of a seat, in the colours of its seat number: background, label, the icons beside its cash
/// and sets texts, and the turn marker.
class PlayerFrame : public Node {
public:
    PlayerFrame(Size size, int seatNumber);

    /// Shows the blinking marker of the seat in turn.
    void showHighlight();
    void showNormal();

private:
    Ref<Node> imgHighlight;
};

} // namespace dudedi
