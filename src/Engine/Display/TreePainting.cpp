/*
 * Paints a tree in two passes. The first looks for the topmost opaque node that hides the whole
 * area, and the second walks the tree in painting order but draws only from that node on.
 */
#include "Engine/Display/TreePainting.h"

#include "Engine/Display/Failures.h"

namespace dudedi {
namespace {

const Node* topmostCover(const Node& node, const Painter& painter, const Painter& rootPainter) {
    if (painter.isIdle()) {
        return nullptr;
    }
    // This is the reverse of the painting order, so the first cover found is the last one painted.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (const Node* cover = topmostCover(**child, painter.forChild(**child), rootPainter)) {
            return cover;
        }
    }
    return node.isOpaque() && painter.wouldHide(Rect::at({}, node.size()), rootPainter) ? &node : nullptr;
}

/// Paints nothing until it has reached `awaitedCover`, which it then clears.
void paint(Node& node, Painter painter, const Node*& awaitedCover) {
    // Both passes skip idle painters alike; otherwise the awaited cover might never be reached and
    // nothing would be drawn.
    if (painter.isIdle()) {
        return;
    }
    if (&node == awaitedCover) {
        awaitedCover = nullptr;
    }
    if (!awaitedCover) {
        Failures::guard([&] { node.draw(painter); });
    }
    for (const auto& child : node.children()) {
        paint(*child, painter.forChild(*child), awaitedCover);
    }
}

} // namespace

void paintTree(Node& root, const Painter& painter) {
    const Node* cover = topmostCover(root, painter, painter);
    paint(root, painter, cover);
}

} // namespace dudedi
