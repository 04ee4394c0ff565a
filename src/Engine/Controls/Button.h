#pragma once

#include "Engine/Controls/Pressable.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Picture.h"

#include <functional>
#include <optional>
#include <string>

namespace dudedi {

/// The colour of a button's face: cream, gold or coral, all light enough for a black label.
enum class ButtonStyle { Plain, Primary, Danger };

struct ButtonOptions {
    std::optional<Size> size; ///< by default, what the label and the icon need
    TextStyle labelStyle = Theme::BUTTON_LABEL;
    const Picture* icon = nullptr; ///< shown left of the label
    std::optional<Size> iconSize;  ///< by default, the picture's own
    ButtonStyle style = ButtonStyle::Plain;
};

/// A labelled button with a raised face that sinks under a finger.
class Button : public Pressable {
public:
    Button(std::string label, std::function<void()> onTriggered, const ButtonOptions& options = {});

    void draw(Painter& painter) override;

private:
    void onPressChanged() override;

    ButtonStyle style;
    Node& caption;
};

} // namespace dudedi
