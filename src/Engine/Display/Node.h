#pragma once

#include "Engine/Display/Events.h"
#include "Engine/Display/Tween.h"
#include "Engine/Platform/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace dudedi {

class Node;
class Painter;

/// Names a node that may be disposed at any time, and is empty from then on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node);

    T* get() const { return target && !*disposed ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Disposes the node, if it is still there.
    void dispose() const {
        if (T* node = get()) {
            node->dispose();
        }
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> disposed;
};

/// One element of the display tree. It owns its children, which are drawn over it in the order in
/// which they were added. A node with a size takes touches there; one without is a mere group.
class Node {
public:
    Node() = default;
    explicit Node(Size size) : ownSize(size) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Makes a child, on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T, class... Args>
    T& addAt(Point position, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->setPosition(position);
        return adopt(std::move(child));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(std::move(child));
        return adopted;
    }

    /// Takes the node out of the tree at once and silences the listeners, tweens and delayed calls of
    /// its whole subtree. The memory stays until the frame ends, so a handler may dispose its own node.
    /// A disposed node sends no events, and disposes whatever is added to it.
    void dispose();
    void disposeChildren();
    /// Ties a node that lies elsewhere in the tree, such as an alert, to the life of `owner`.
    void disposeWith(Node& owner);

    bool isDisposed() const { return *disposed; }
    /// On the stage, and visible together with all its ancestors.
    bool isShowing() const;
    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }

    // Place and look

    Point position() const { return origin; }
    Size size() const { return ownSize; }
    float scale() const { return scaleFactor; }
    float alpha() const { return opacity; }
    bool isVisible() const { return visible; }
    bool isTouchable() const { return touchable; }
    bool isClipping() const { return clipping; }
    bool isOpaque() const { return opaque; }

    void setPosition(Point position) { change(origin, position); }
    void setSize(Size size);
    /// Scales the node and its children about its top-left corner.
    void setScale(float scale);
    void setAlpha(float alpha) { change(opacity, alpha); }
    void setVisible(bool isVisible);
    /// An untouchable node and its children let touches through to what lies beneath.
    void setTouchable(bool isTouchable) { touchable = isTouchable; }
    /// Children are then neither drawn nor touched outside the node's size.
    void setClipping(bool isClipping) { change(clipping, isClipping); }
    /// Promises that the node paints all of its size, so that nothing it covers need be drawn.
    void setOpaque(bool isOpaque) { opaque = isOpaque; }

    /// In the node's own points: its size or, for a group, what its visible children cover.
    Rect bounds() const;
    Rect boundsInParent() const;
    Rect stageBounds() const;
    Point toStage(Point local) const;
    Point toLocal(Point stagePoint) const;

    /// The topmost node of this subtree that takes a touch at a point in this node's own points.
    Node* hitTest(Point local);

    /// Paints the node itself, in its own points; its children follow.
    virtual void draw(Painter&) {}

    // Events

    template <class Event, class Handler>
    void on(Handler handler) {
        listen(Event::TYPE, [handler = std::move(handler)](const void* event) mutable {
            handler(*static_cast<const Event*>(event));
        });
    }

    void onTouch(TouchPhase phase, std::function<void(const Touch&)> handler);

    /// Tells this node's listeners.
    template <class Event>
    void emit(const Event& event) {
        deliver(Event::TYPE, &event);
    }

    /// Tells this node's listeners, then those of each ancestor.
    template <class Event>
    void bubble(const Event& event) {
        if (!isDisposed()) {
            for (Node* node : ancestry()) {
                node->emit(event);
            }
        }
    }

    /// This node, its parent, and so on up to the root.
    std::vector<Node*> ancestry();

    // Time

    void tween(Tween tween);
    /// Stops the node's tweens where they are; its delayed calls stay.
    void removeTweens();
    void delayCall(double seconds, std::function<void()> call);
    /// Calls `step` with the elapsed seconds on every frame, for as long as it answers true.
    void everyFrame(std::function<bool(double)> step);

protected:
    /// Asks for a new frame because what `draw` paints has changed.
    void invalidate() const;
    virtual void onResized() {}
    /// A child was added, disposed, shown, hidden, resized or scaled: the moment to lay them out.
    virtual void onChildrenChanged() {}

    /// Sets something that shows, and asks for a new frame if it was different.
    template <class T>
    void change(T& property, T value) {
        if (property != value) {
            property = value;
            invalidate();
        }
    }

private:
    friend class Stage;
    template <class T>
    friend class Ref;

    using Callback = std::function<void(const void*)>;

    struct Listener {
        std::string_view type;
        std::unique_ptr<Callback> call; ///< stays in place while a handler adds further listeners
    };

    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void tellParent();
    void enterStage();
    void retire();
    void listen(std::string_view type, Callback call);
    void deliver(std::string_view type, const void* event);

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<Listener> listeners;
    std::shared_ptr<bool> disposed = std::make_shared<bool>(false); ///< shared with every `Ref`
    std::vector<Ref<Node>> dependants;
    Point origin;
    Size ownSize;
    float scaleFactor = 1;
    float opacity = 1;
    bool visible = true;
    bool touchable = true;
    bool clipping = false;
    bool opaque = false;
    bool onStage = false;
    bool leaving = false;
};

/// Needs the whole of `Node`, which in turn holds `Ref`s.
template <class T>
Ref<T>::Ref(T& node) : target(&node), disposed(static_cast<const Node&>(node).disposed) {}

} // namespace dudedi
