#pragma once

#include "Board/Basics/CardUI.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/Panel.h"
#include "Engine/Display/TextField.h"

#include <functional>
#include <string>

namespace dudedi {

/// A question put to the local player over a table. It answers once, with an event that bubbles from
/// the table that it lay on.
class DecisionPopUp : public Panel {
protected:
    static constexpr Color NAVY_BAND = 0x000033;
    static constexpr int MAX_CARD_PER_ROW = 6;

    DecisionPopUp(std::string title, const HeaderLook& header);

    /// The pop-up is gone by the time its answer is heard, so the table may open the next one.
    template <class Event>
    void answer(const Event& event) {
        Node& table = *parent();
        dispose();
        table.bubble(event);
    }

    /// "View" makes the pop-up faint, to show the table behind it, and solid again.
    void addViewButton(float faintAlpha = 0.3F);

    /// The look of a header button with the picture named.
    static ButtonOptions withIcon(std::string_view picture);
    /// The look of a header button that plays a Zovi Ved Or.
    static ButtonOptions withNoCard();

    CardUI& addCard(Card card, Point position);
    TextField& addText(Rect box, std::string text, const TextStyle& style);

    /// The place of card number `slot` in a grid that begins at `top`.
    static Point gridPlace(int slot, float top, float rowHeight = CardUI::FULL_SIZE);
};

} // namespace dudedi
