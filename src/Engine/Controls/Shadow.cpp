/*
 * Stacks faint quads, each larger than the last, so the shadow is darkest where all overlap and
 * fades outwards.
 */
#include "Engine/Controls/Shadow.h"

#include "Engine/Controls/Shapes.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Quad.h"

namespace dudedi {
namespace {

constexpr int LAYERS = 6;
constexpr float LAYER_SPREAD = 3;
constexpr float LAYER_ALPHA = 0.06F;
constexpr float DROP = 6;

} // namespace

Shadow::Shadow(Size caster, float cornerRadius) {
    setTouchable(false);
    for (int layer = 0; layer < LAYERS; ++layer) {
        // Runs from 0 to 15 points; the radius grows with it, so the corners stay concentric.
        const float spread = LAYER_SPREAD * layer;
        const Rect area = Shapes::inset(Rect::at({0, DROP}, caster), -spread);
        addAt<Quad>(area.origin(), area.size(), Theme::SHADOW, cornerRadius + spread).setAlpha(LAYER_ALPHA);
    }
}

} // namespace dudedi
