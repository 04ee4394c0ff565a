#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Board/PlayerZKNew.h"
#include "Rules/GameObjectHandle/ObjectInterm.h"

#include <deque>
#include <optional>

namespace dudedi {

class GameTableNew;

/// Plays the computers' turns on the single-player table, one at a time. A turn is a chain of steps:
/// decide a move, show it, reach its targets, decide again. A pop-up for the human suspends the chain
/// until it answers, and a win ends it.
class ComputerTurn {
public:
    explicit ComputerTurn(GameTableNew& table);

    /// Draws for `player`, and plays on by itself until it hands the turn back to the table.
    void begin(PlayerZKNew& player);

private:
    void doAILogics();
    PlayerZKNew& chooseTarget() const;
    void doShowAIMovesCardUI(PlayerZKNew& chosenTarget);
    void playAgainst(PlayerZKNew& chosenTarget);

    void doResumeAIActionOnEveryTarget();
    void attemptSteal(PlayerZKNew& target, const Steal& steal);
    void carryOutSteal(PlayerZKNew& target, const Steal& steal);
    void requestMoney(PlayerZKNew& target);
    void drawForPass();
    void onCloseSayNo(const CloseSayNo& answer);
    void onCloseAIRequest(const CloseAIRequest& answer);

    void endTurn();
    void doAnimateAIDiscardingCard(int count);
    void beReadyToChangeTurn();

    bool isDrawPartial() const;

    GameTableNew& table;
    PlayerZKNew* computer = nullptr;
    std::optional<ObjectInterm> move; ///< the one being shown or carried out
    std::deque<PlayerZKNew*> arrTargetsFromAI;
    int countAIDisplayCards = 0;
};

} // namespace dudedi
