#pragma once

#include "Engine/Display/Node.h"

#include <functional>
#include <string>

namespace dudedi {

/// The switch between the property mode and the money mode. A tap on its picture changes and stores the
/// mode; a tap on its caption explains it.
class GamePlayMode : public Node {
public:
    GamePlayMode();

    bool getIsPropertyMode() const;
    /// `callback` runs after every change of mode.
    void setCallBackFunc(std::function<void()> callback);

private:
    void showMode();
    void switchMode();
    void explainMode();

    std::string currentMode;
    Ref<Node> caption;
    std::function<void()> onChanged;
};

} // namespace dudedi
