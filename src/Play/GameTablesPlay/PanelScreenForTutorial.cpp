/*
 * Turns the lesson index into one of two tables, 0 and 1 for the basics, 2 and 3 for the actions;
 * any other index adds none.
 */
#include "Play/GameTablesPlay/PanelScreenForTutorial.h"

#include "Play/GameTablesPlay/GameTableTutorialActions.h"
#include "Play/GameTablesPlay/GameTableTutorialBasics.h"

namespace dudedi {

PanelScreenForTutorial::PanelScreenForTutorial(int intTutorial) {
    switch (const auto lesson = static_cast<Lesson>(intTutorial)) {
    case Lesson::BasicInfo:
    case Lesson::MoveCards: addTable<GameTableTutorialBasics>(lesson); break;
    case Lesson::DoActions:
    case Lesson::HowToWin: addTable<GameTableTutorialActions>(lesson); break;
    }
}

} // namespace dudedi
