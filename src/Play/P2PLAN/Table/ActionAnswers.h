#pragma once

#include "Play/P2PLAN/Table/GameTableNewLAN.h"

namespace dudedi {

/// The local player's part in an exchange between two people: paying or refusing as the target, and
/// countering a No as the striker. It opens the pop-ups on the table and turns their answers into moves.
/// The target's device is the one that moves the cards between the two tables.
class ActionAnswers {
public:
    explicit ActionAnswers(GameTableNewLAN& table);
    ActionAnswers(const ActionAnswers&) = delete;

    /// `ask` is aimed at the local player.
    void answer(const ZKLANMove& ask);
    /// `refusal` is a No to the local player's action. Without a Zovi Ved Or to counter it, it stands.
    void considerCounter(const ZKLANMove& refusal);

private:
    void onCloseRequestMoney(const CloseAIRequest& choice);
    void onCloseSayNo(const CloseSayNo& choice);
    void doHandlePayment(const std::string& strikerLabel, const Steal& steal);
    void onCounterDecided(bool isCountered, const ZKLANMove& ask);
    bool holdsNo() const;
    void spendNo();

    GameTableNewLAN& table;
};

} // namespace dudedi
