#include "Engine/Display/Node.h"

#include "Engine/Display/Failures.h"
#include "Engine/Display/Stage.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

/// The children as they are now, for a walk during which handlers may change the tree.
std::vector<Node*> snapshot(const std::vector<std::unique_ptr<Node>>& children) {
    std::vector<Node*> nodes(children.size());
    std::ranges::transform(children, nodes.begin(), [](const auto& child) { return child.get(); });
    return nodes;
}

} // namespace

Node::~Node() {
    *disposed = true;
}

void Node::attach(std::unique_ptr<Node> child) {
    Node& node = *childNodes.emplace_back(std::move(child));
    node.parentNode = this;
    onChildrenChanged();
    if (leaving) {
        node.dispose();
    } else if (onStage) {
        node.enterStage();
        node.invalidate();
    }
}

void Node::tellParent() {
    if (parentNode) {
        parentNode->onChildrenChanged();
    }
}

void Node::enterStage() {
    if (onStage || leaving) {
        return;
    }
    onStage = true;
    emit(AddedToStage{});
    for (Node* child : snapshot(childNodes)) {
        child->enterStage();
    }
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parentNode, nullptr)->childNodes;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::dispose() {
    invalidate();
    if (Node* formerParent = parentNode) {
        Stage::current().keepUntilFrameEnds(detach());
        formerParent->onChildrenChanged();
    }
    retire();
}

void Node::retire() {
    if (std::exchange(leaving, true)) {
        return;
    }
    if (std::exchange(onStage, false)) {
        emit(RemovedFromStage{});
    }
    *disposed = true;
    for (Node* child : snapshot(childNodes)) {
        child->retire();
    }
    for (const Ref<Node>& dependant : std::exchange(dependants, {})) {
        dependant.dispose();
    }
}

void Node::disposeChildren() {
    for (Node* child : snapshot(childNodes)) {
        child->dispose();
    }
}

void Node::disposeWith(Node& owner) {
    if (owner.isDisposed()) {
        dispose();
        return;
    }
    std::erase_if(owner.dependants, [](const Ref<Node>& dependant) { return !dependant; });
    owner.dependants.emplace_back(*this);
}

bool Node::isShowing() const {
    return onStage && visible && (!parentNode || parentNode->isShowing());
}

void Node::invalidate() const {
    if (isShowing()) {
        Stage::current().requestFrame();
    }
}

void Node::setSize(Size size) {
    if (size != ownSize) {
        change(ownSize, size);
        onResized();
        tellParent();
    }
}

void Node::setScale(float scale) {
    change(scaleFactor, scale);
    tellParent();
}

void Node::setVisible(bool isVisible) {
    if (isVisible != visible) {
        invalidate();
        change(visible, isVisible);
        tellParent();
    }
}

Rect Node::bounds() const {
    Rect covered = Rect::at({}, ownSize);
    if (covered.isEmpty()) {
        for (const auto& child : childNodes) {
            if (child->visible) {
                covered = covered.united(child->boundsInParent());
            }
        }
    }
    return covered;
}

Rect Node::boundsInParent() const {
    const Rect own = bounds();
    return Rect::at(origin + own.origin() * scaleFactor, own.size() * scaleFactor);
}

Rect Node::stageBounds() const {
    const Rect own = bounds();
    const Point topLeft = toStage(own.origin());
    const Point extent = toStage({own.right(), own.bottom()}) - topLeft;
    return Rect::at(topLeft, {extent.x, extent.y});
}

Point Node::toStage(Point local) const {
    const Point inParent = origin + local * scaleFactor;
    return parentNode ? parentNode->toStage(inParent) : inParent;
}

Point Node::toLocal(Point stagePoint) const {
    const Point inParent = parentNode ? parentNode->toLocal(stagePoint) : stagePoint;
    return (inParent - origin) * (1 / scaleFactor);
}

Node* Node::hitTest(Point local) {
    const bool isInside = Rect::at({}, ownSize).contains(local);
    if (!visible || !touchable || (clipping && !isInside)) {
        return nullptr;
    }
    for (auto child = childNodes.rbegin(); child != childNodes.rend(); ++child) {
        Node& node = **child;
        if (Node* hit = node.hitTest((local - node.origin) * (1 / node.scaleFactor))) {
            return hit;
        }
    }
    return isInside ? this : nullptr;
}

void Node::listen(std::string_view type, Callback call) {
    listeners.push_back({type, std::make_unique<Callback>(std::move(call))});
}

void Node::onTouch(TouchPhase phase, std::function<void(const Touch&)> handler) {
    on<Touch>([phase, handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == phase) {
            handler(touch);
        }
    });
}

void Node::deliver(std::string_view type, const void* event) {
    // A listener added on the way does not hear the event that is under way.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && !isDisposed(); ++i) {
        if (listeners[i].type == type) {
            Failures::guard([&call = *listeners[i].call, event] { call(event); });
        }
    }
}

std::vector<Node*> Node::ancestry() {
    std::vector<Node*> nodes;
    for (Node* node = this; node; node = node->parentNode) {
        nodes.push_back(node);
    }
    return nodes;
}

void Node::tween(Tween tween) {
    Stage::current().clock().addTween(*this, std::move(tween));
}

void Node::removeTweens() {
    Stage::current().clock().removeTweens(*this);
}

void Node::delayCall(double seconds, std::function<void()> call) {
    Stage::current().clock().addDelayedCall(*this, seconds, std::move(call));
}

void Node::everyFrame(std::function<bool(double)> step) {
    Stage::current().clock().addStepper(*this, std::move(step));
}

} // namespace dudedi
