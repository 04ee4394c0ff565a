#pragma once

#include "Engine/Display/Image.h"
#include "Rules/CardElement/Card.h"

namespace dudedi {

/// The face of one card, wherever it is shown. It is dimmed while selected or lifted.
class CardUI : public Image {
public:
    static constexpr float FULL_SIZE = 100;

    explicit CardUI(Card card, float size = FULL_SIZE);

    /// The atlas picture named after the card, less its first word: "blue_green", "5m".
    static const Picture& pictureOf(Card card);

    void showDimmer();
    void showOriginal();
    bool isDim() const { return dimmed; }

    const Card card;

private:
    bool dimmed = false;
};

} // namespace dudedi
