/*
 * Centres an alert box on the stage and hands the label of the chosen button on to the modal's
 * closing.
 */
#include "Engine/Controls/Alert.h"

#include "Engine/Controls/AlertBox.h"
#include "Engine/Controls/Shapes.h"
#include "Engine/Display/Stage.h"

namespace dudedi {
namespace {

constexpr float DIMMING = 0.55F;

} // namespace

Node& Alert::show(Node& owner, AlertContent content, float scale, AlertHandler onClose) {
    Node& alert = Stage::current().add<Alert>(content, scale, std::move(onClose));
    alert.disposeWith(owner);
    return alert;
}

Alert::Alert(const AlertContent& content, float scale, AlertHandler onClose)
    : Modal(DIMMING, std::move(onClose)) {
    AlertBox& box = add<AlertBox>(content, scale, [this](const std::string& label) { close(label); });
    // Centring goes by the shown size, since the box is scaled and its plain size would put it off
    // centre.
    box.setPosition(Shapes::centredOn(bounds().centre(), box.shownSize()).origin());
}

} // namespace dudedi
