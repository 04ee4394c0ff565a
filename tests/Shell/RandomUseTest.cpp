#include "Engine/Platform/NetworkInterfaces.h"
#include "Rules/Settings/StoredSettings.h"
#include "support/Driver.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace dudedi {
namespace {

constexpr double STEP_SECONDS = 0.05;
constexpr const char* OWN_ADDRESS = "127.0.0.1";

/// Uses the whole application with no idea of what it is doing.
class Monkey {
public:
    Monkey(Driver& driver, int seed) : driver(driver), random(seed) {}

    /// No call takes two draws as its arguments: compilers work out arguments in different orders, and
    /// a seed must mean the same walk under any of them.
    void doSomething() {
        const int choice = upTo(1000);
        if (choice < 5) {
            driver.pressBack();
        } else if (choice < 7) {
            const int height = 1 + upTo(1200);
            driver.resize(1 + upTo(900), height);
        } else if (choice < 12) {
            driver.deactivate();
            driver.wait(upTo(3), 1);
            driver.activate();
        } else if (choice < 25) {
            driver.draw();
        } else if (choice < 45) {
            const Point to = anywhere();
            driver.drag(anywhere(), to, STEP_SECONDS);
        } else if (choice < 55) {
            const Point delta{0, upTo(7) - 3.0F};
            driver.wheel(anywhere(), delta);
        } else {
            driver.tap(choice % 2 == 0 ? anywhere() : somethingOnScreen());
        }
    }

private:
    int upTo(std::size_t limit) { return static_cast<int>(random() % limit); }
    Point anywhere() { return {static_cast<float>(upTo(640)), static_cast<float>(upTo(960))}; }

    /// Mostly one of the topmost things, which are the likeliest to answer.
    Point somethingOnScreen() {
        const std::vector<Node*> nodes = driver.findAll<Node>();
        return nodes[nodes.size() - 1 - upTo(1 + upTo(nodes.size()))]->stageBounds().centre();
    }

    Driver& driver;
    std::mt19937 random;
};

// It opens rooms too, so it takes its turn on the game's port, and keeps to this machine.
TEST(LanIncluded, RandomUseOfTheWholeApplicationThrowsNothing) {
    const int seed = sizeFromEnvironment("SEED", 1);
    NetworkInterfaces::pinAddress(OWN_ADDRESS);
    Driver driver({.seed = static_cast<std::uint64_t>(seed)});
    DataCenter::setJoinIP(OWN_ADDRESS);
    Monkey monkey(driver, seed);

    std::set<std::string> textsSeen;
    for (double left = sizeFromEnvironment("MINUTES", 5) * 60; left > 0; left -= STEP_SECONDS) {
        monkey.doSomething();
        if (driver.hasExited()) {
            driver.restart();
        }
        driver.wait(STEP_SECONDS, STEP_SECONDS);
        for (std::string& text : driver.texts()) {
            textsSeen.insert(std::move(text));
        }
    }
    NetworkInterfaces::pinAddress(std::nullopt);
    for (const char* text : {"Quit Game", "Modes Setting", "Tutorial", "Cards Info", "Move: 3"}) {
        EXPECT_TRUE(textsSeen.contains(text)) << "it never came as far as " << text;
    }
}

} // namespace
} // namespace dudedi
