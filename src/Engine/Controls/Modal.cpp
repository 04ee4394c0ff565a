/*
 * Takes its size from the stage once, when it is made, and spreads a dimmed quad over it; without
 * a handler, closing only disposes it.
 */
#include "Engine/Controls/Modal.h"

#include "Engine/Controls/Theme.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/Stage.h"

namespace dudedi {

Modal::Modal(float dimming, AlertHandler onClose)
    : Node(Stage::current().size()), onClose(std::move(onClose)) {
    add<Quad>(size(), Theme::SHADOW).setAlpha(dimming);
}

void Modal::close(const std::string& label) {
    dispose();
    if (onClose) {
        onClose(label);
    }
}

} // namespace dudedi
