#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

struct TileLayout {
    int columns = 1;
    float verticalGap = 0; ///< negative to draw the rows closer than their tiles are high
    float topMargin = 0;
};

/// Centres each of its children in a square tile, row by row. Just `add` them; scaling one afterwards
/// centres it again.
class TiledRows : public Node {
public:
    TiledRows(float width, TileLayout layout);

private:
    void onChildrenChanged() override;
    Point tileCentre(int index) const;

    TileLayout layout;
    float tileSide;
};

} // namespace dudedi
