#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Shell/GamePages/Tutorial.h"

namespace dudedi {

/// The tutorial side of the welcome page: lays the list over the page, and over the list whatever lesson
/// or help page is chosen from it.
class TutorialHost {
public:
    /// `page` owns the host.
    explicit TutorialHost(Node& page);

    /// A list that is already open gives way to the new one.
    void showList();

private:
    void openEntry(int entry);
    void openHelpPage(std::unique_ptr<Node> helpPage);
    void openLesson(int lessonIndex);
    void finishLesson(const DoneEachTutorial& event);
    void showResults(const SeatSnapshot& winner);
    void refreshList();

    Node& page;
    Ref<Tutorial> mTutorial;
    Ref<Node> gamePageDrawers;
};

} // namespace dudedi
