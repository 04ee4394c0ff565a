#pragma once

#include "Engine/Display/Node.h"

#include <string_view>

namespace dudedi {

/// A game screen's side-menu button was tapped. It does not bubble.
struct ShowMenu {
    static constexpr std::string_view TYPE = "showMenu";
};

/// The screen of one game: a table that fills the stage, with the side-menu button on top of it.
class GameScreen : public Node {
protected:
    GameScreen();

    /// Makes the table, beneath the button.
    template <class Table, class... Args>
    Table& addTable(Args&&... args) {
        return tableLayer.add<Table>(std::forward<Args>(args)...);
    }

private:
    Node& tableLayer;
};

} // namespace dudedi
