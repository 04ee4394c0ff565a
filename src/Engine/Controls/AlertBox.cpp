/*
 * Builds the card as one column: title, message and buttons each take a row, and `bottom`
 * remembers how far the column has come. The width is settled first, because the wrapped message's
 * height depends on it. The height is known only at the end, when the backdrop, added first so
 * that it lies behind the text, gets its card.
 */
#include "Engine/Controls/AlertBox.h"

#include "Engine/Controls/Button.h"
#include "Engine/Controls/Label.h"
#include "Engine/Controls/Shadow.h"
#include "Engine/Controls/Shapes.h"
#include "Engine/Display/Quad.h"

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

/// The lengths below are stage points at this scale, so that the buttons match all others.
constexpr float DESIGN_SCALE = 2;

constexpr float PADDING = 28;
constexpr float RIM_WIDTH = 3;
constexpr float MAX_INNER_WIDTH = 540;
constexpr float MESSAGE_GAP = 14;
/// A longer message shrinks, so that the buttons stay on the stage.
constexpr float MAX_MESSAGE_HEIGHT = 640;
/// A paragraph of up to three lines is centred; a longer one or a list reads better from a straight edge.
constexpr float MAX_CENTRED_HEIGHT = 112;
constexpr float BUTTON_ROW_GAP = 26;
constexpr float BUTTON_GAP = 12;
constexpr Size BUTTON_SIZE{240, 76};

constexpr TextStyle TITLE{.size = 38, .color = Theme::GOLD, .isBold = true};
constexpr TextStyle MESSAGE{.size = 28, .color = Theme::CREAM};

// If the text is empty or nothing but breaks, the search gives npos, and npos + 1 wraps to 0,
// which leaves an empty string.
std::string withoutTrailingBreaks(const std::string& text) {
    return text.substr(0, text.find_last_not_of("\r\n") + 1);
}

float innerWidthFor(const AlertContent& content) {
    // Each button but the last has a gap after it: two need 2 * 252 - 12 = 492. Without buttons
    // this is -12, which never wins the maximum below.
    const float buttonsWidth = content.buttons.size() * (BUTTON_SIZE.width + BUTTON_GAP) - BUTTON_GAP;
    const float widest = std::max({Label::sizeFor(content.title, TITLE).width,
                                   Label::sizeFor(content.message, MESSAGE).width, buttonsWidth});
    return std::min(widest, MAX_INNER_WIDTH);
}

void addCard(Node& backdrop, Size size) {
    const Rect face = Shapes::inset(Rect::at({}, size), RIM_WIDTH);
    backdrop.add<Shadow>(size, AlertBox::CORNER_RADIUS);
    backdrop.add<Quad>(size, Theme::GOLD, AlertBox::CORNER_RADIUS);
    // The inner radius is smaller by the rim's width, 21 inside 24, which keeps the rim equally
    // wide around the corners.
    backdrop.addAt<Quad>(face.origin(), face.size(), Theme::SURFACE, AlertBox::CORNER_RADIUS - RIM_WIDTH);
}

} // namespace

AlertBox::AlertBox(const AlertContent& content, float scale, const AlertHandler& onChosen)
    : innerWidth(innerWidthFor(content)) {
    Node& backdrop = add<Node>();
    addTitle(content.title);
    if (const std::string message = withoutTrailingBreaks(content.message); !message.empty()) {
        addMessage(message);
    }
    if (!content.buttons.empty()) {
        addButtons(content.buttons, onChosen);
    }
    setSize({innerWidth + 2 * PADDING, bottom + PADDING});
    setScale(scale / DESIGN_SCALE);
    addCard(backdrop, size());
}

void AlertBox::addTitle(const std::string& title) {
    const Rect row = takeRow(PADDING, Label::sizeFor(title, TITLE).height);
    addAt<TextField>(row.origin(), row.size(), title, TITLE, TextFit::Shrink);
}

void AlertBox::addMessage(const std::string& message) {
    // Measured as wrapped at the inner width, unlike the single-line measure that chose that
    // width.
    const float height = std::ceil(TextField::measure(message, MESSAGE, innerWidth).height);
    const bool isShortParagraph = height <= MAX_CENTRED_HEIGHT && message.find('\n') == std::string::npos;
    const Align align = isShortParagraph ? Align::Centre : Align::Left;
    const Rect row = takeRow(MESSAGE_GAP, std::min(height, MAX_MESSAGE_HEIGHT));
    addAt<TextField>(row.origin(), row.size(), message, MESSAGE.aligned(align), TextFit::Shrink);
}

void AlertBox::addButtons(const std::vector<std::string>& labels, const AlertHandler& onChosen) {
    const Rect row = takeRow(BUTTON_ROW_GAP, BUTTON_SIZE.height);
    // Buttons keep their full width if they fit and otherwise share the row. Three in 540 points
    // get a pitch of min(552 / 3, 252) = 184, so each is 172 wide. The caller makes sure that
    // there is at least one label to divide by.
    const float pitch = std::min((row.width + BUTTON_GAP) / labels.size(), BUTTON_SIZE.width + BUTTON_GAP);
    float x = row.centre().x - (pitch * labels.size() - BUTTON_GAP) / 2;
    ButtonOptions options{.size = Size{pitch - BUTTON_GAP, row.height}, .style = ButtonStyle::Primary};
    for (const std::string& label : labels) {
        // The handler is copied into each button, because the reference does not outlast the
        // constructor.
        addAt<Button>(
            {x, row.y}, label, [onChosen, label] { onChosen(label); }, options);
        // Only the first button stands out as the primary one.
        options.style = ButtonStyle::Plain;
        x += pitch;
    }
}

// The order of the calls is the order on the card. The first row starts at the gap alone, as
// `bottom` begins at 0.
Rect AlertBox::takeRow(float gap, float height) {
    const Rect row{PADDING, bottom + gap, innerWidth, height};
    bottom = row.bottom();
    return row;
}

} // namespace dudedi
