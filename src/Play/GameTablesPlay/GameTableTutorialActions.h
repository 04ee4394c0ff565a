#pragma once

#include "Play/GameTablesPlay/TutorialTable.h"

namespace dudedi {

/// The lessons "3. Do Actions" and "4. How to win?". Here the opponent has cards to pay with and to lose,
/// and three complete sets end either lesson with a win.
class GameTableTutorialActions : public TutorialTable {
public:
    explicit GameTableTutorialActions(Lesson lesson);

private:
    void beginLesson();
    /// Replaces the cards of both seats; the opponent always gets the same ones.
    void dealScene(const std::vector<Card>& table, const std::vector<Card>& hand);

    void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void showMoneyRequests();
    void showSteals();
    void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;

    void checkWinner(PlayerZKNew& player) override;
    void doExtraCheckWinner() override;
    void onWinNow();

    bool hasDoneRentAction = false;
    bool hasDoneBirthdayAction = false;
};

} // namespace dudedi
