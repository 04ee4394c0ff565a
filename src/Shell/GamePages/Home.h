#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Engine/Display/Node.h"

namespace dudedi {

/// The root of all screens. It changes between the splash screen, the welcome page and a single-player
/// game as its descendants ask, and lays the results page over a game that has ended.
class Home : public Node {
public:
    /// True from the welcome page until Play, whatever is laid over the page meanwhile.
    static inline bool isAtWelcomePage = false;

    Home();
    ~Home() override;

private:
    void startUp();
    void onChangeScreen(const ChangeScreen& event);
    void onHasWinner(const HasWinner& event);

    void showMain();
    void playNew();
    void goHome(bool fromWinner);
    void doShowNewPlayerTable();

    Ref<Node> screenWelcome;
    Ref<Node> gamePageDrawers;
    Ref<Node> winnerPage;
};

} // namespace dudedi
