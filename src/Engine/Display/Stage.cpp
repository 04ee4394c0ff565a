#include "Engine/Display/Stage.h"

#include "Engine/Display/Painter.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

constexpr Color BACKGROUND = 0xF4EFE4;

} // namespace

Stage::Stage(Size size) : Node(size) {
    setClipping(true);
    enterStage();
}

Stage::~Stage() {
    disposeChildren();
    endFrame();
}

void Stage::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        beginTouch(position);
    }
    touchPosition = position;
    // By index, because a handler that claims the touch empties the other places of the path.
    for (std::size_t i = 0; i < touchPath.size(); ++i) {
        if (Node* node = touchPath[i].get()) {
            node->emit(Touch{phase, position});
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touchPath.clear();
    }
}

void Stage::beginTouch(Point position) {
    cancelTouch();
    Node* target = hitTest(position);
    const std::vector<Node*> path = target ? target->ancestry() : std::vector<Node*>{};
    for (Node* node : path) {
        touchPath.emplace_back(*node);
    }
    if (std::ranges::find(path, focus()) == path.end()) {
        setFocus(nullptr);
    }
}

void Stage::claimTouch(Node& node) {
    for (Ref<Node>& place : touchPath) {
        if (place && place.get() != &node) {
            std::exchange(place, {})->emit(Touch{TouchPhase::Cancelled, touchPosition});
        }
    }
}

void Stage::wheel(Point position, Point steps) {
    if (Node* target = hitTest(position)) {
        target->bubble(Wheel{steps});
    }
}

void Stage::setFocus(Node* node) {
    Node* previous = focus();
    if (node == previous) {
        return;
    }
    focused = node ? Ref<Node>(*node) : Ref<Node>();
    if (previous) {
        previous->emit(FocusChanged{false});
    }
    if (node) {
        node->emit(FocusChanged{true});
    }
}

void Stage::keepUntilFrameEnds(std::unique_ptr<Node> node) {
    disposedNodes.push_back(std::move(node));
}

void Stage::endFrame() {
    disposedNodes.clear();
}

void Stage::draw(Painter& painter) {
    painter.fillRect(bounds(), BACKGROUND);
}

} // namespace dudedi
