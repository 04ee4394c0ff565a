#pragma once

#include "Play/GameTablesPlay/GameTable.h"
#include "support/StageDriver.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace dudedi {

/// Plays the local seat of any table by touches alone: sensibly enough to finish a game, and now and then
/// at random. It has chance of its own, so a seed repeats it whatever the game draws.
class SeededPlayer {
public:
    SeededPlayer(StageDriver& driver, std::uint64_t seed);

    /// Does the next thing that the screen allows, if there is one. It lets no time pass.
    void step(GameTable& table);

    /// Taps anywhere but on the side-menu button.
    void tapAtRandom();

    /// What it has tried so far: the cards played, the buttons of pop-ups and alerts, and the like.
    const std::set<std::string>& deeds() const { return done; }

private:
    bool answerAlert();
    void answerPopUp(DecisionPopUp& popUp);
    void takeTurn(GameTable& table);
    void playCard(GameTable& table);
    void rearrange(PlayerZKNew& me);
    void endTurn(GameTable& table);

    std::vector<CardUI*> handCards(PlayerZKNew& me, bool isSelected) const;
    /// Taps the node where nothing covers it. If it is scrolled away, turns the wheel instead.
    bool tapIfReachable(Node& node);
    bool tapPicture(Node& root, std::string_view name);
    void tapButton(Node& root, const std::string& label, const std::string& context);

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    template <class T>
    T& pick(const std::vector<T*>& choices) {
        return *choices.at(random() % choices.size());
    }

    StageDriver& driver;
    std::mt19937_64 random;
    std::set<std::string> done;
};

} // namespace dudedi
