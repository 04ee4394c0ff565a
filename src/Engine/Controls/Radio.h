#pragma once

#include "Engine/Controls/Pressable.h"
#include "Engine/Controls/Theme.h"

#include <functional>
#include <memory>
#include <string>

namespace dudedi {

/// Keeps one of its radios selected. They share it, and are numbered in the order in which they were made.
class ToggleGroup {
public:
    /// `onChange` hears only a tap that selects another radio.
    ToggleGroup(int selectedIndex, std::function<void(int index)> onChange);

    int selectedIndex() const { return selected; }

private:
    friend class Radio;

    void select(int index);

    int radioCount = 0;
    int selected;
    std::function<void(int)> onChange;
};

/// One labelled choice of a toggle group.
class Radio : public Pressable {
public:
    Radio(std::string label, std::shared_ptr<ToggleGroup> group,
          const TextStyle& labelStyle = Theme::RADIO_LABEL);

    bool isSelected() const { return group->selectedIndex() == index; }

    void draw(Painter& painter) override;

private:
    void choose();

    std::shared_ptr<ToggleGroup> group;
    int index;
};

} // namespace dudedi
