/*
 * Runs an Application without a real display or sound and acts as its user. Input passes through
 * send, which hands over the event and ends the frame; the clock moves on only through waitUntil,
 * in steps the test chooses. Finders walk the visible nodes in drawing order, and taps are aimed
 * where a hit test reaches the target. A target that is missing or covered throws with the texts
 * on screen, which shows where the test had got to.
 */
#include "support/StageDriver.h"

#include "Engine/Display/Failures.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/TextField.h"
#include "support/BuiltAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

constexpr Size STAGE_SIZE{640, 960};
/// What is left of a wait after its last whole step may be mere rounding.
constexpr double TOLERANCE_SECONDS = 1e-10;

// A hidden node hides everything below it. Parents come before children and earlier siblings
// before later ones, so the last match in the list lies on top; `topmost` relies on this.
void collectShowing(Node& node, std::vector<Node*>& nodes) {
    if (node.isVisible()) {
        nodes.push_back(&node);
        for (const auto& child : node.children()) {
            collectShowing(*child, nodes);
        }
    }
}

bool isWithin(Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

/// A touch that goes to the node's parent is as good, and so is one that goes to the sibling on which an
/// untouchable node, such as a label, lies.
bool reaches(Node* hit, Node& node) {
    // Walks outwards to find who gets the touch: each untouchable node passes it to its parent.
    // For an untouchable label in a touchable button the receiver is the button.
    Node* receiver = &node;
    for (Node* each : node.ancestry()) {
        receiver = each->isTouchable() ? receiver : each->parent();
    }
    if (receiver == &node || !receiver) {
        return isWithin(hit, node);
    }
    // Siblings before the one that holds the node lie beneath it, so a hit on them is accepted. A
    // hit on a later sibling means that something covers the node.
    const auto& siblings = receiver->children();
    const auto holder = std::ranges::find_if(siblings, [&](auto& each) { return isWithin(&node, *each); });
    return hit == receiver ||
           std::any_of(siblings.begin(), holder, [&](auto& each) { return isWithin(hit, *each); });
}

/// The centre, then a grid of points over the whole area.
std::vector<Point> aimingPoints(Rect area) {
    constexpr int GRID = 10;
    std::vector<Point> points{area.centre()};
    for (int row = 0; row < GRID; ++row) {
        for (int column = 0; column < GRID; ++column) {
            // The points are the middles of the cells: a width of 100 gives 5, 15 and so on to 95.
            points.push_back(area.origin() +
                             Point{area.width * (column + 0.5F), area.height * (row + 0.5F)} * (1.0F / GRID));
        }
    }
    return points;
}

template <class T, class Matches>
T* topmost(const std::vector<T*>& nodes, Matches matches) {
    // Searches from the back, because what is drawn last lies on top.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

Color colorAt(const SDL_Surface& window, int x, int y) {
    constexpr Color WITHOUT_ALPHA = 0xFFFFFF;
    // The pitch is in bytes and is divided to count pixels: with 2560 bytes a row and four-byte
    // colours, row 2 begins at index 1280.
    return static_cast<const Color*>(window.pixels)[y * window.pitch / sizeof(Color) + x] & WITHOUT_ALPHA;
}

} // namespace

StageDriver::StageDriver() {
    start([] { return std::make_unique<Application>("Test", STAGE_SIZE); });
    Fonts::current().addTrueType("Roboto", builtAsset("FontRoboto.ttf"));
    Fonts::current().addTrueType("RobotoSlab", builtAsset("FontRobotoSlab.ttf"));
    Fonts::current().addBitmap("fonttisa", builtAsset("fonttisa.png"), builtAsset("fonttisa.xml"));
}

StageDriver::~StageDriver() {
    stop();
}

void StageDriver::start(const std::function<std::unique_ptr<Application>()>& create) {
    // An exception reported through the hook becomes a test failure, though the test itself runs
    // on.
    Failures::setHook([](const std::exception& failure) { ADD_FAILURE() << "thrown: " << failure.what(); });
    // SDL forgets its hints whenever it quits.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hints must be set before this, since SDL reads them when it is initialised. The override
    // priority also beats environment variables.
    application = create();
    resize(static_cast<int>(STAGE_SIZE.width), static_cast<int>(STAGE_SIZE.height));
}

void StageDriver::stop() {
    // The assets were loaded through the application's stage, so they go before it. A second call
    // finds both empty and does nothing, which matters as derived destructors stop too.
    ownAssets.reset();
    application.reset();
}

const Picture& StageDriver::picture(std::string_view name) {
    if (!ownAssets) {
        ownAssets = std::make_unique<AssetManager>();
        ownAssets->enqueueAtlas(builtAsset("outputpng.png"), builtAsset("outputxml.xml"));
        bool isLoaded = false;
        ownAssets->loadQueue(stage(), [&isLoaded](double ratio) { isLoaded = ratio == 1; });
        // Loading is driven by the clock; advancing by 0 runs what is due without letting time
        // pass for the test.
        while (!isLoaded) {
            stage().clock().advance(0);
        }
    }
    return ownAssets->picture(name);
}

void StageDriver::wait(double seconds, double step) {
    waitUntil([] { return false; }, seconds, step);
}

// The condition is tested before each step and once more after the last. A limit of 1 with steps
// of 0.4 advances by 0.4, 0.4 and 0.2. The step must be positive, or the time left never shrinks.
bool StageDriver::waitUntil(const std::function<bool()>& isDone, double limit, double step) {
    for (double left = limit; !isDone(); left -= step) {
        if (left < TOLERANCE_SECONDS) {
            return false;
        }
        application->advance(std::min(step, left));
        application->handleSockets();
        application->endFrame();
    }
    return true;
}

void StageDriver::send(const InputEvent& event) {
    application->handle(event);
    application->endFrame();
}

void StageDriver::touch(TouchPhase phase, Point point) {
    // The point is remembered in stage coordinates, so that release can lift the finger where it
    // last was; viewPort turns it into window coordinates.
    finger = point;
    send(TouchInput{phase, application->viewPort().apply(point)});
}

void StageDriver::press(Point point) {
    touch(TouchPhase::Began, point);
}

void StageDriver::move(Point point) {
    touch(TouchPhase::Moved, point);
}

void StageDriver::release() {
    touch(TouchPhase::Ended, finger);
}

void StageDriver::tap(Point point) {
    press(point);
    release();
}

void StageDriver::tap(Node& node) {
    tapUncovered(node, std::string("the node ") + typeid(node).name());
}

void StageDriver::tapText(std::string_view text) {
    const std::string description = "the text \"" + std::string(text) + '"';
    TextField* field = topmost(findAll<TextField>(), [text](auto* each) { return each->text() == text; });
    field ? tapUncovered(*field, description) : fail(description + " is not showing");
}

void StageDriver::tapPicture(std::string_view name) {
    const std::string description = "the picture " + std::string(name);
    Image* image = topmost(findAll<Image>(), [name](auto* each) { return each->picture().name == name; });
    image ? tapUncovered(*image, description) : fail(description + " is not showing");
}

void StageDriver::tapUncovered(Node& node, const std::string& description) {
    // The first point that reaches the node is used, so a partly covered node can still be tapped.
    for (const Point point : aimingPoints(node.stageBounds())) {
        if (reaches(stage().hitTest(point), node)) {
            tap(point);
            return;
        }
    }
    fail(description + " is covered or out of reach");
}

void StageDriver::drag(Point from, Point to, double seconds) {
    // At least one step, so a drag of 0 seconds is a single jump to the end.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Passing the whole duration as the step makes each wait a single advance of the clock.
        // With 4 steps the finger stands at 25, 50, 75 and 100 percent of the way.
        wait(seconds / steps, seconds);
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    release();
}

void StageDriver::wheel(Point point, Point steps) {
    send(WheelInput{application->viewPort().apply(point), steps});
}

void StageDriver::key(Key key) {
    send(key);
}

void StageDriver::type(std::string_view text) {
    // Typing needs an input with the focus; otherwise the text would go nowhere and the test would
    // fail later for a less obvious reason.
    if (!SDL_IsTextInputActive()) {
        fail("no keyboard is shown");
    }
    send(TypedInput{std::string(text)});
}

void StageDriver::resize(int width, int height) {
    SDL_SetWindowSize(application->window().handle(), width, height);
    send(WindowChange::Exposed);
}

void StageDriver::deactivate() {
    send(WindowChange::Deactivated);
}

void StageDriver::activate() {
    send(WindowChange::Activated);
}

void StageDriver::closeWindow() {
    send(WindowChange::Closed);
}

std::vector<Node*> StageDriver::showingNodes(Node& root) {
    std::vector<Node*> nodes;
    collectShowing(root, nodes);
    return nodes;
}

std::vector<std::string> StageDriver::texts() const {
    std::vector<std::string> found;
    for (const TextField* field : findAll<TextField>()) {
        if (!field->text().empty()) {
            found.push_back(field->text());
        }
    }
    return found;
}

bool StageDriver::shows(std::string_view text) const {
    // The whole text has to match; a part of it is not enough.
    return std::ranges::any_of(findAll<TextField>(), [text](auto* each) { return each->text() == text; });
}

bool StageDriver::showsPicture(std::string_view name) const {
    return std::ranges::any_of(findAll<Image>(), [name](auto* each) { return each->picture().name == name; });
}

void StageDriver::fail(const std::string& what) const {
    throw std::runtime_error(what + "; the texts are " + testing::PrintToString(texts()));
}

void StageDriver::draw() {
    application->draw();
}

SDL_Surface& StageDriver::drawnWindow() {
    // Every call draws anew, so pixels match the present state. The surface belongs to the window
    // and must not be freed by the caller.
    draw();
    return *SDL_GetWindowSurface(application->window().handle());
}

Color StageDriver::pixel(int x, int y) {
    return colorAt(drawnWindow(), x, y);
}

Rect StageDriver::paintedArea() {
    const SDL_Surface& window = drawnWindow();
    // The bottom right pixel is taken as the background, so a test must leave that corner
    // unpainted. If no pixel differs, the result is the default Rect.
    const Color background = colorAt(window, window.w - 1, window.h - 1);
    Rect area;
    for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < window.w; ++x) {
            if (colorAt(window, x, y) != background) {
                area = area.united({static_cast<float>(x), static_cast<float>(y), 1, 1});
            }
        }
    }
    return area;
}

void StageDriver::savePng(const std::filesystem::path& path) {
    if (IMG_SavePNG(&drawnWindow(), path.c_str()) != 0) {
        Sdl::fail("cannot save " + path.string());
    }
}

} // namespace dudedi
