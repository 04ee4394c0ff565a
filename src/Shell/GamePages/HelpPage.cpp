/*
 * Builds the tutorial's pages of notes: a title band, a back button and a scrolling text. The base
 * class does the work, and the two pages at the end only supply a title, a text and the index
 * under which their completion is stored. That index must match the entry of the tutorial list, or
 * leaving a page would tick off another one.
 */
#include "Shell/GamePages/HelpPage.h"

#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Board/GameAssets/Sounds.h"
#include "Engine/Controls/ScrollText.h"
#include "Rules/Settings/StoredSettings.h"

namespace dudedi {
namespace {

constexpr Color BAND_COLOR = 0x191975;
/// Down to the panel's lower edge.
constexpr Rect NOTES{0, 30, StageWidth, 610};

// The pieces are joined into one text with nothing between them, so a sentence that runs on to the
// next piece needs its own space before the quotation mark. The double line breaks put an empty
// line between notes.
constexpr std::string_view NETWORK_NOTES =
    "1. Dudedi Card LAN can support up to 4 players.\n\n"
    "2. To be able to play the MMO LAN Mode, it is suggested that you are on the network with strong "
    "signals.\n\n"
    "3. Currently, the one with the Wi-Fi hotspot, can only play as a guest/client. You may ask your friend "
    "to Create Room on your network.\n\n"
    "4. The change of turn is clock-wise. So does the sequence of payment.\n\n"
    "5. There could be a bit latency when doing actions/tapping the center. Your patience is "
    "appreciated.\n\n";

// The numbers are typed as part of the text, so a note inserted in the middle means renumbering
// those after it.
constexpr std::string_view RULE_NOTES =
    "1. ABOUT: This is the Dudedi Card Game.\n\n"
    "2. The game is played with a deck of 104 cards.\n\n"
    "3. Maximum cards on hand before changing turns: 7\n\n"
    "4. The Goals are customize-able (3 Sets or 4 Sets).\n\n"
    "5. The Property Rainbow can serve as a property of any color.\n\n"
    "6. The House/Hotel would be automatically added to the full-set properties.\n\n"
    "7. Once the House/Hotel added to the full-set properties, they can only be moved to another set OR to "
    "the cash piles (Bank).\n\n"
    "8. If your table has already contained sufficient properties to win, you will be notified with a "
    "blinking icon on your table.\n\n"
    "9. Note that in order to use an action card, you can tap not only the center table, but also any place "
    "of your opponents.\n\n"
    "10. Kindly drop some comments to improve the game.\n\n"
    "11. More cards and features would be added in the future.";

} // namespace

HelpPage::HelpPage(std::string title, int statusIndex, std::string_view notes)
    : MenuPanel(std::move(title), BAND_COLOR) {
    // The index is copied into the handler, which runs long after the constructor's parameter is
    // gone. The mark is stored at the tap on the back button, not when the page opens.
    addBackButton([statusIndex] {
        Sounds::playCorrect();
        DataCenter::setTutorialStatus(statusIndex);
    });
    body().content().addAt<ScrollText>(NOTES.origin(), NOTES.size(), std::string(notes),
                                       GameLogicZK::GAME_ROBOTO25WHITE_ALIGNT_LEFT);
}

// STATUS_INDEX is a static constant, so it can be passed to the base class before this object's
// own part exists.
MMOLAN::MMOLAN() : HelpPage("Local Area Network", STATUS_INDEX, NETWORK_NOTES) {}

MoreRules::MoreRules() : HelpPage("More Info", STATUS_INDEX, RULE_NOTES) {}

} // namespace dudedi
