#pragma once

#include "Play/GameTablesPlay/TutorialTable.h"

namespace dudedi {

/// The lessons "1. Basic Info", a guided look at the table, and "2. Move Cards". Neither can be won.
class GameTableTutorialBasics : public TutorialTable {
public:
    explicit GameTableTutorialBasics(Lesson lesson);

private:
    // "1. Basic Info"
    void showWelcome();
    void showRegions();
    void showHand();
    void showTable();
    void showStrip();

    // "2. Move Cards"
    void beginMoveCards();
    void onCenterCardTouched();
    void onCardsLaid(const std::vector<Card>& cards) override;
    void showWilds();
    void onSeatTouchEnded(const Touch& touch);

    bool hasLiftCardHintDisplayed = false;
    bool hasMovedWildPropertyHintDisplayed = false;
};

} // namespace dudedi
