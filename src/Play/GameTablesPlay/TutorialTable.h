#pragma once

#include "Play/GameTablesPlay/LessonScripts.h"
#include "Play/GameTablesPlay/LocalGameTable.h"

#include <functional>
#include <optional>

namespace dudedi {

/// What both tutorial tables share: the learner and an opponent who never moves, no turns, hints that
/// point at parts of the table, and one `DoneEachTutorial`, with which the table and its hints are gone.
class TutorialTable : public LocalGameTable {
protected:
    /// Both seats start with `hand`.
    TutorialTable(Lesson lesson, const std::vector<Card>& hand);

    /// Gives the learner the cards and the moves of a turn.
    void onCardPileTouched();
    void showHint(const Hint& hint, std::function<void()> onOK = {});
    /// Shows the hint whose "OK" runs `tidyUp` and then ends the lesson.
    void showLastHint(const Hint& hint, std::function<void()> tidyUp = {});
    void endLesson(std::optional<SeatSnapshot> winner);

    const Lesson intTutorialMode;
    bool isGameStarted = false;

private:
    bool isOpenForPlay(PlayArea area) const override;
    const Node& findPart(Hint::PointsAt part) const;
};

} // namespace dudedi
