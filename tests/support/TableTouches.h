#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"
#include "Play/GameTablesPlay/GameTable.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace dudedi {

/// A fixture with the touches of a table, named as a player would name them.
class TableTouches : public testing::Test {
protected:
    explicit TableTouches(DriverOptions options = {}) : driver(options) {}

    GameTable& table() const { return driver.find<GameTable>(); }
    PlayerZKNew& me() const { return table().localPlayer(); }
    Seat& seat(std::size_t slot) const { return table().players().at(slot)->seat; }

    /// Taps the first view of `card` under `root` that is not dimmed.
    void tapCard(Node& root, Card card) {
        const std::vector<CardUI*> views = driver.findAll<CardUI>(root);
        const auto view = std::ranges::find_if(
            views, [card](CardUI* each) { return each->card == card && !each->isDim(); });
        if (view == views.end()) {
            throw std::runtime_error("no " + std::string(card->cardName) + " to tap");
        }
        driver.tap(**view);
    }

    void select(const std::vector<Card>& cards) {
        for (const Card card : cards) {
            tapCard(me().objPlayerHandCardGroupNew, card);
        }
    }

    void tapOnTable(Card card) { tapCard(me().objPlayerTableCardGroupNew, card); }
    void tapInPopUp(Card card) { tapCard(driver.find<DecisionPopUp>(), card); }
    void tapPile() { driver.tap(Point{320, 370}); }
    void tapStrip() { driver.tap(Point{100, 380}); }
    void tapCashBand() { driver.tap(Point{200, 610}); }
    void tapSeat(std::size_t slot) { driver.tap(table().players().at(slot)->toStage({60, 90})); }

    void lay(const std::vector<Card>& cards) {
        select(cards);
        tapSeat(0);
    }

    /// Plays the cards on the strip, and waits until they have faded.
    void play(const std::vector<Card>& cards) {
        select(cards);
        tapStrip();
        driver.wait(1.3);
    }

    Driver driver;
};

} // namespace dudedi
