/*
 * Lays the payer's cash and property cards out in a grid and lets the player mark those to give.
 * Whether everything must go is settled once, at construction; that flag then decides how cards
 * are marked, what a tap does and whether OK shows. The dimming of a card is the selection itself,
 * read back for the total and for the answer.
 */
#include "Board/GamePopUp/AIRequestMoneyZK2.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/PanelLook.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/ErrorPop.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr Color BAND_COLOR = 0x800000;
constexpr Rect TO_PAY_BOX{0, 0, 320, 100};
constexpr Rect SELECTED_BOX{320, 0, 300, 100};
constexpr TextStyle TOO_LITTLE = GameLogicZK::GAME_TISA40RED;
constexpr TextStyle ENOUGH = TOO_LITTLE.colored(0x33CC33);
constexpr float GRID_TOP = 100;

bool mustGiveEverything(const TableCards& table, int money) {
    const int cardCount = std::ssize(table.getCashPileCards()) + table.getTotalPropertyOnTable();
    // With 4M on the table and 5M asked, the first test holds. The second covers a lone card worth
    // more than the request: a single 10M card pays a 2M debt whole.
    return table.getTotalValueOnTable() <= money || cardCount == 1;
}

} // namespace

AIRequestMoneyZK2::AIRequestMoneyZK2(int money, std::string requestor, const Seat& payer)
    : DecisionPopUp(payer.strPlayer + " Pays", DataCenter::getInGamePopupHeaderFactory(BAND_COLOR)),
      money(money), requestor(std::move(requestor)), payerLabel(payer.strPlayer),
      isAutoPayRequired(mustGiveEverything(payer.table, money)),
      txtSelected(addText(SELECTED_BOX, "", TOO_LITTLE)), btnOK(addRightItem<Button>(
                                                              "OK", [this] { pay(); }, withIcon("ok2"))) {
    if (payer.hand.hasActionNoCard()) {
        addLeftItem<Button>(
            "No", [this] { sayNo(); }, withNoCard());
    } else if (isAutoPayRequired) {
        // Paying must wait for the stage, because `answer` needs a parent, which a pop-up under
        // construction lacks. A payer who holds a No card skips this branch and can still refuse.
        on<AddedToStage>([this](const AddedToStage&) { pay(); });
    }
    addViewButton();
    addText(TO_PAY_BOX, "To Pay: " + std::to_string(money) + "M", GameLogicZK::GAME_TISA40WHITE);
    addTableCards(payer.table);
    updateSelectedText();
}

void AIRequestMoneyZK2::addTableCards(const TableCards& table) {
    int slot = 0;
    for (const Card card : table.getAllCashCardsOnTable()) {
        addEntry({card}, gridPlace(slot++, GRID_TOP));
    }
    // Property starts on a fresh row, and cash keeps at least one: 7 cash cards take (7 + 5) / 6 =
    // 2 rows, so property begins at slot 12; with no cash it begins at slot 6.
    const int cashRows = std::max(1, (slot + MAX_CARD_PER_ROW - 1) / MAX_CARD_PER_ROW);
    slot = cashRows * MAX_CARD_PER_ROW;
    for (const CardPayment& property : table.getPropertyCardsInKeyOrder()) {
        addEntry(property, gridPlace(slot++, GRID_TOP));
    }
}

void AIRequestMoneyZK2::addEntry(const CardPayment& payment, Point position) {
    CardUI& view = addCard(payment.strCardName, position);
    view.onTouch(TouchPhase::Ended, [this, &view](const Touch&) { onCardTapped(view); });
    // Marks the forced payment in advance; cards worth nothing stay unmarked and so are left out
    // of the answer.
    if (isAutoPayRequired && payment.intValue > 0) {
        view.showDimmer();
    }
    arrStore.push_back({payment, &view});
}

void AIRequestMoneyZK2::onCardTapped(CardUI& view) {
    if (isAutoPayRequired) {
        parent()->add<ErrorPop>("Need to pay with all cards.");
        return;
    }
    if (view.isDim()) {
        view.showOriginal();
    } else {
        view.showDimmer();
    }
    updateSelectedText();
}

void AIRequestMoneyZK2::updateSelectedText() {
    const int selectedValue = getTotal(getSelectedCards());
    // Overpaying is allowed: for 5M, a selection of 3M hides OK, and adding a 4M card makes 7M and
    // shows it.
    const bool isEnough = isAutoPayRequired || selectedValue >= money;
    txtSelected.setText(isAutoPayRequired ? "Pay with ALL cards."
                                          : "Selected: " + std::to_string(selectedValue) + "M");
    txtSelected.setStyle(isEnough ? ENOUGH : TOO_LITTLE);
    btnOK.setVisible(isEnough);
}

std::vector<CardPayment> AIRequestMoneyZK2::getSelectedCards() const {
    std::vector<CardPayment> selected;
    for (const Entry& entry : arrStore) {
        if (entry.view->isDim()) {
            selected.push_back(entry.payment);
        }
    }
    return selected;
}

void AIRequestMoneyZK2::pay() {
    // `rent_amt` is the amount asked, which the chosen cards may exceed or, when everything goes,
    // fall short of.
    answer(CloseAIRequest{.arr_selected = getSelectedCards(),
                          .requestor_ai = requestor,
                          .target = payerLabel,
                          .rent_amt = money});
}

void AIRequestMoneyZK2::sayNo() {
    Sounds::playSayNo();
    answer(CloseAIRequest{.requestor_ai = requestor, .target = payerLabel, .is_no = true, .rent_amt = money});
}

} // namespace dudedi
