#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Board/GameScreen.h"
#include "Engine/Controls/Drawers.h"
#include "Engine/Display/Image.h"
#include "Rules/CardElement/Cards.h"
#include "support/Driver.h"

#include <algorithm>

namespace dudedi {

/// A seat with $7M in cash and one complete set.
inline SeatSnapshot richSeat(std::string label) {
    Seat seat{.strPlayer = std::move(label)};
    seat.table.doAddCardsToTable(
        {Cards::CASH_5M, Cards::CASH_2M, Cards::PROPERTY_BLUE, Cards::PROPERTY_BLUE});
    return {seat, {.intTotalPlayer = 2}};
}

/// The steps that the tests of the shell's screens share.
class ShellDriver : public Driver {
public:
    using Driver::Driver;

    void play() { tapPicture("btn-play"); }

    void openSideMenu() {
        tapPicture("sidemenu");
        wait(Drawers::SLIDE_SECONDS + FRAME_SECONDS);
    }

    void leaveThroughSideMenu() {
        openSideMenu();
        tapText("Home");
        tapText("OK");
    }

    /// Ends the running game as its table would.
    template <class Event>
    void endGame(const Event& event) {
        find<GameScreen>().bubble(event);
    }

    template <class T>
    int count() const {
        return static_cast<int>(findAll<T>().size());
    }

    int countPictures(std::string_view name) const {
        const auto isNamed = [name](const Image* image) { return image->picture().name == name; };
        return static_cast<int>(std::ranges::count_if(findAll<Image>(), isNamed));
    }
};

} // namespace dudedi
