#pragma once

#include "Engine/Display/Node.h"

#include <string>

namespace dudedi {

/// One row of a lobby.
class PlayerInRoom : public Node {
public:
    /// Where the row of the given number stands, counted from the top.
    static Point placeOfRow(int row);

    /// A free seat.
    PlayerInRoom();
    /// A taken one, in the colours of its seat number.
    PlayerInRoom(std::string playerName, int playerSeq);
};

} // namespace dudedi
