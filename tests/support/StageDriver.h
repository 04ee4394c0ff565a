#pragma once

#include "Engine/Application.h"
#include "Engine/Display/AssetManager.h"
#include "Engine/Display/Stage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dudedi {

/// Works an application without a window as a player would. All positions are stage points. Whatever a
/// handler throws fails the test, and so does a tap or a search that finds nothing (by throwing).
///
/// Every action ends the frame, which frees disposed nodes: hold a `Ref` to one that may go.
class StageDriver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// An empty stage of 640 by 960 with the game's fonts and pictures, for tests of the engine alone.
    StageDriver();
    virtual ~StageDriver();

    Stage& stage() const { return application->stage(); }
    virtual const Picture& picture(std::string_view name);

    // Time

    /// Steps the frame clock, and the sockets with it, without drawing.
    void wait(double seconds, double step = FRAME_SECONDS);
    /// Steps the clock until `isDone` says so; false if it has not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& isDone, double limit = 60, double step = FRAME_SECONDS);

    // Touches

    void press(Point point);
    void move(Point point);
    /// Lifts the finger where it is.
    void release();
    void tap(Point point);
    /// Taps the node at its centre or, if that is covered, where it is not.
    void tap(Node& node);
    /// Taps the topmost showing text field with exactly this text.
    void tapText(std::string_view text);
    void tapPicture(std::string_view name);
    /// Moves at an even speed and lifts the finger while it is still moving.
    void drag(Point from, Point to, double seconds = 0.25);
    void wheel(Point point, Point steps);

    // Keys and the window

    void key(Key key);
    void pressBack() { key(Key::Back); }
    void type(std::string_view text);
    void resize(int width, int height);
    void deactivate();
    void activate();
    void closeWindow();
    bool hasExited() const { return application->hasExited(); }

    // What is there. "Showing" is visible in the tree, even if covered, transparent or scrolled away.

    /// The texts that are showing, bottom to top, without the empty ones.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;
    bool showsPicture(std::string_view name) const;

    /// The showing nodes of a class, bottom to top.
    template <class T>
    std::vector<T*> findAll() const {
        return findAll<T>(stage());
    }

    template <class T>
    std::vector<T*> findAll(Node& root) const {
        std::vector<T*> found;
        for (Node* node : showingNodes(root)) {
            if (T* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The topmost showing node of a class, which must be there.
    template <class T>
    T& find() const {
        const std::vector<T*> found = findAll<T>();
        if (found.empty()) {
            fail(std::string("no node of the class ") + typeid(T).name() + " is showing");
        }
        return *found.back();
    }

    // Pixels

    void draw();
    /// Draws, and reads the window's pixel at x and y.
    Color pixel(int x, int y);
    /// Draws, and finds the pixels that differ from the window's last one.
    Rect paintedArea();
    /// Draws, and saves the window.
    void savePng(const std::filesystem::path& path);

protected:
    /// For a driver that starts an application of its own.
    struct Unstarted {};
    explicit StageDriver(Unstarted) {}

    void start(const std::function<std::unique_ptr<Application>()>& create);
    void stop();

private:
    static std::vector<Node*> showingNodes(Node& root);
    [[noreturn]] void fail(const std::string& what) const;
    void send(const InputEvent& event);
    void touch(TouchPhase phase, Point point);
    void tapUncovered(Node& node, const std::string& description);
    SDL_Surface& drawnWindow();

    std::unique_ptr<Application> application;
    std::unique_ptr<AssetManager> ownAssets;
    Point finger;
};

} // namespace dudedi
