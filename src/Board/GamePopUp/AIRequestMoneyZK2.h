#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"
#include "Rules/CardElement/CardPayment.h"
#include "Rules/Seat/Seat.h"

#include <string>
#include <vector>

namespace dudedi {

/// The payment pop-up, in which the local player chooses the table cards that pay a money request, or
/// refuses it with a Zovi Ved Or. It answers `CloseAIRequest`: at once, unseen, when it leaves no choice.
class AIRequestMoneyZK2 : public DecisionPopUp {
public:
    AIRequestMoneyZK2(int money, std::string requestor, const Seat& payer);

private:
    /// One card on offer; it is selected while its view is dimmed.
    struct Entry {
        CardPayment payment;
        CardUI* view;
    };

    void addTableCards(const TableCards& table);
    void addEntry(const CardPayment& payment, Point position);
    void onCardTapped(CardUI& view);
    void updateSelectedText();
    std::vector<CardPayment> getSelectedCards() const;
    void pay();
    void sayNo();

    int money;
    std::string requestor;
    std::string payerLabel;
    bool isAutoPayRequired; ///< the payer must give everything of value
    std::vector<Entry> arrStore;
    TextField& txtSelected;
    Button& btnOK;
};

/// A network game asks for money in just the same way.
using RequestMoneyLAN = AIRequestMoneyZK2;

} // namespace dudedi
