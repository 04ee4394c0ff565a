/*
 * Derives the position of each child from its place in the list alone, filling a row from left to
 * right before the next.
 */
#include "Engine/Controls/TiledRows.h"

namespace dudedi {

TiledRows::TiledRows(float width, TileLayout layout) : layout(layout), tileSide(width / layout.columns) {}

void TiledRows::onChildrenChanged() {
    int index = 0;
    for (const auto& item : children()) {
        // A child's scaled centre is taken off the tile's: with the tile centre at 40, a child
        // whose centre is 30 at scale 0.5 goes to 25.
        item->setPosition(tileCentre(index++) - item->bounds().centre() * item->scale());
    }
}

Point TiledRows::tileCentre(int index) const {
    const int column = index % layout.columns;
    const int row = index / layout.columns;
    return {tileSide * column + tileSide / 2,
            layout.topMargin + (tileSide + layout.verticalGap) * row + tileSide / 2};
}

} // namespace dudedi
