/*
 * Turns asks and refusals into pop-ups or immediate payments, and the player's choices into moves
 * that the table sends. As the target, the player refuses with a No or gives up cards, which are
 * moved here before the move goes out. As the striker, the player may spend a No to repeat the
 * ask; otherwise the table goes on to the next target. The pop-ups report back through events on
 * the table, for which the constructor registers the handlers.
 */
#include "Play/P2PLAN/Table/ActionAnswers.h"

#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/AIRequestMoneyZK2.h"
#include "Board/GamePopUp/NoToNo2.h"
#include "Board/GamePopUp/SayNo2.h"
#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/Seat/Exchange.h"

namespace dudedi {
namespace {

std::vector<Card> cardsOf(const std::vector<CardPayment>& payments) {
    std::vector<Card> cards;
    for (const CardPayment& payment : payments) {
        cards.push_back(payment.strCardName);
    }
    return cards;
}

} // namespace

ActionAnswers::ActionAnswers(GameTableNewLAN& table) : table(table) {
    // The handlers capture this, so the object has to stay in place for as long as the table can
    // raise these events.
    table.on<CloseAIRequest>([this](const CloseAIRequest& choice) { onCloseRequestMoney(choice); });
    table.on<CloseSayNo>([this](const CloseSayNo& choice) { onCloseSayNo(choice); });
    table.on<CloseNoToNoRent>([this](const CloseNoToNoRent& choice) {
        onCounterDecided(choice.is_no_to_no,
                         Moves::askRent(choice.fromPlayer, choice.toPlayer, choice.rent_amt));
    });
    table.on<CloseNoToNoSteal>([this](const CloseNoToNoSteal& choice) {
        onCounterDecided(choice.is_no_to_no,
                         Moves::askSteal(choice.fromPlayer, choice.toPlayer, choice.obj_detail));
    });
}

// As the target

void ActionAnswers::answer(const ZKLANMove& ask) {
    const Seat& me = table.localPlayer().seat;
    const std::optional<Steal> steal = ask.getSteal();
    // An ask without a steal is for rent. It opens a pop-up even if the player holds no No, since
    // the cards to pay with have to be chosen; a steal already names its cards, so without a No it
    // is settled at once.
    if (!steal) {
        table.showPopUp<RequestMoneyLAN>(ask.intRentAmt, ask.FromPlayer, me);
    } else if (holdsNo()) {
        table.showPopUp<SayNoLAN>(*steal, ask.FromPlayer, me);
    } else {
        doHandlePayment(ask.FromPlayer, *steal);
    }
}

void ActionAnswers::onCloseRequestMoney(const CloseAIRequest& choice) {
    PlayerZKNew& me = table.localPlayer();
    Seat striker = table.player(choice.requestor_ai).seat; // its own picture waits for the relay
    if (choice.is_no) {
        // The No leaves the hand before the move goes out: on the host, send may bring the relay
        // and rebuild the seats before it returns.
        spendNo();
        table.send(Moves::refuseRent(striker, me.label(), choice.rent_amt));
        return;
    }
    // The payment comes first because the move is built from both seats as they stand after it.
    doPayCards(me.seat.table, striker.table, choice.arr_selected);
    me.doRefreshCardsOnTable();
    table.send(Moves::payRent(striker, me.seat, cardsOf(choice.arr_selected)));
}

void ActionAnswers::onCloseSayNo(const CloseSayNo& choice) {
    if (choice.is_using_no) {
        Sounds::playSayNo();
        spendNo();
        table.send(Moves::refuseSteal(choice.requestor, choice.target_player, choice.obj_detail));
    } else {
        doHandlePayment(choice.requestor, choice.obj_detail);
    }
}

void ActionAnswers::doHandlePayment(const std::string& strikerLabel, const Steal& steal) {
    PlayerZKNew& me = table.localPlayer();
    PlayerZKNew& striker = table.player(strikerLabel);
    // Unlike a rent payment, this changes the striker's own seat and not a copy, so both tables
    // are redrawn at once.
    doStealCards(striker.seat.table, me.seat.table, steal, Thief::NetworkPlayer);
    me.doRefreshCardsOnTable();
    striker.doRefreshCardsOnTable();
    table.send(Moves::paySteal(striker.seat, me.seat, steal));
}

// As the striker

void ActionAnswers::considerCounter(const ZKLANMove& refusal) {
    if (!holdsNo()) {
        table.doReadyNextTarget();
    } else if (const std::optional<Steal> steal = refusal.getSteal()) {
        table.showPopUp<NoToNoStealLAN>(*steal, refusal.FromPlayer, refusal.ToTargetPlayer);
    } else {
        table.showPopUp<NoToNoRentLAN>(refusal.intRentAmt, refusal.FromPlayer, refusal.ToTargetPlayer);
    }
}

void ActionAnswers::onCounterDecided(bool isCountered, const ZKLANMove& ask) {
    if (isCountered) {
        spendNo();
        // The same ask goes out again, marked as a repeat, and the target may answer it anew.
        table.send(Moves::repeated(ask));
    } else {
        table.doReadyNextTarget();
    }
}

bool ActionAnswers::holdsNo() const {
    return table.localPlayer().seat.hand.hasActionNoCard();
}

void ActionAnswers::spendNo() {
    table.localPlayer().seat.hand.removeSayNoOnHand();
    table.localPlayer().doRefreshCardsOnHand();
}

} // namespace dudedi
