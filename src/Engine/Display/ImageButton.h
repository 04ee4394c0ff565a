#pragma once

#include "Engine/Display/Image.h"

#include <functional>

namespace dudedi {

/// A picture that sinks a little under a finger, and is triggered when the finger lifts on it.
class ImageButton : public Image {
public:
    ImageButton(const Picture& picture, std::function<void()> onTriggered);
    ImageButton(const Picture& picture, Size size, std::function<void()> onTriggered);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);

    void draw(Painter& painter) override;

private:
    void follow(const Touch& touch);

    std::function<void()> onTriggered;
    bool enabled = true;
    bool isPressed = false;
};

} // namespace dudedi
