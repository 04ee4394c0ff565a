#pragma once

#include "Engine/Controls/AlertContent.h"
#include "Engine/Display/Node.h"

namespace dudedi {

/// The gold-rimmed card of an alert or a callout, no larger than its content needs. At scale 2 the widest
/// one nearly spans the stage.
class AlertBox : public Node {
public:
    static constexpr float CORNER_RADIUS = 24;

    AlertBox(const AlertContent& content, float scale, const AlertHandler& onChosen);

    /// The room that the box takes in its parent.
    Size shownSize() const { return size() * scale(); }

private:
    void addTitle(const std::string& title);
    void addMessage(const std::string& message);
    void addButtons(const std::vector<std::string>& labels, const AlertHandler& onChosen);
    /// Takes the next `height` points of the column, after a gap.
    Rect takeRow(float gap, float height);

    float innerWidth;
    float bottom = 0;
};

} // namespace dudedi
