#pragma once

#include "Board/Basics/MenuPanel.h"

#include <string>

namespace dudedi {

/// A page of notes in the tutorial. Leaving it marks it as done, however much of it was read.
class HelpPage : public MenuPanel {
protected:
    HelpPage(std::string title, int statusIndex, std::string_view notes);
};

/// The notes on network games.
class MMOLAN : public HelpPage {
public:
    static constexpr int STATUS_INDEX = 5;

    MMOLAN();
};

/// The rules that no lesson teaches.
class MoreRules : public HelpPage {
public:
    static constexpr int STATUS_INDEX = 4;

    MoreRules();
};

} // namespace dudedi
