/*
 * Gives the tabbed panel an OK button and one page factory for each card kind; the panel gets
 * functions rather than finished pages, and each page picks its own cards from the catalogue by
 * type.
 */
#include "Board/GamePopUp/CardInfo.h"

#include "Board/GamePopUp/InfoPage.h"

namespace dudedi {
namespace {

constexpr Color BAND_COLOR = 0x000066;
constexpr float TAB_BAR_SCALE = 2;

} // namespace

CardInfo::CardInfo() : TabbedPanel("Cards Info", BAND_COLOR) {
    addOkButton();
    addTabs(TAB_BAR_SCALE, {
                               {"CASH", [] { return std::make_unique<InfoPage>(CardType::CASH); }},
                               {"PROPERTY", [] { return std::make_unique<InfoPage>(CardType::PROPERTY); }},
                               {"ACTION", [] { return std::make_unique<InfoPage>(CardType::ACTION); }},
                           });
}

} // namespace dudedi
