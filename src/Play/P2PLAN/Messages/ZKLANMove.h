#pragma once

#include "Rules/CardElement/Card.h"
#include "Rules/GameObjectHandle/Steal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// One move of a network game. The device that makes it sends it to the host, which applies it, fills in
/// what was drawn and relays it to everyone.
///
/// An action is an exchange: the striker's ASK_ is answered by the target's PAY_ or NO_, and a NO_ may be
/// countered by repeating the ask. In all of these `FromPlayer` is the striker, whoever sends the move.
struct ZKLANMove {
    static constexpr std::string_view MOVE_CARD_TO_TABLE = "MOVE_CARD_TO_TABLE";
    static constexpr std::string_view MOVE_ACTION_ASK_RENT = "ASK_RENT";
    static constexpr std::string_view MOVE_ACTION_PAY_RENT = "PAY_RENT";
    static constexpr std::string_view MOVE_ACTION_NO_RENT = "NO_RENT";
    static constexpr std::string_view MOVE_ACTION_ASK_SLY = "ASK_SLY";
    static constexpr std::string_view MOVE_ACTION_PAY_SLY = "PAY_SLY";
    static constexpr std::string_view MOVE_ACTION_NO_SLY = "NO_SLY";
    static constexpr std::string_view MOVE_ACTION_ASK_FORCED = "ASK_FORCED";
    static constexpr std::string_view MOVE_ACTION_PAY_FORCED = "PAY_FORCED";
    static constexpr std::string_view MOVE_ACTION_NO_FORCED = "NO_FORCED";
    static constexpr std::string_view MOVE_ACTION_ASK_DEAL = "ASK_DEAL";
    static constexpr std::string_view MOVE_ACTION_PAY_DEAL = "PAY_DEAL";
    static constexpr std::string_view MOVE_ACTION_NO_DEAL = "NO_DEAL";
    static constexpr std::string_view MOVE_ACTION_PASS = "PASS";
    static constexpr std::string_view MOVE_ACTION_FIRST_TAP_CENTER_CARD = "FIRST_TAP";
    static constexpr std::string_view MOVE_ACTION_SECOND_TAP_CENTER_CARD = "SECOND_TAP";
    static constexpr std::string_view MOVE_HAS_WINNER = "HAS_WINNER";
    static constexpr std::string_view MOVE_DISCARD_CARD = "DISCARD_CARD";
    static constexpr std::string_view MOVE_CARD_FINISH_END = "CARD_FINISH_END";

    /// The three move types of one kind of action.
    struct Exchange {
        std::string_view ask;
        std::string_view pay;
        std::string_view no;
        /// The card that plays a steal; none for a charge.
        std::optional<Card> stealCard;
    };

    /// A move of the given type by the seat with the label `mover`.
    static ZKLANMove make(std::string_view type, std::string mover);
    static const Exchange& exchangeOf(const Steal& steal);

    bool is(std::string_view type) const { return GameMoveType == type; }
    /// The exchange that the move belongs to; null for any other move.
    const Exchange* exchange() const;
    bool isAsk() const;
    bool isPayment() const;
    bool isRefusal() const;
    bool isAnswer() const { return isPayment() || isRefusal(); }
    bool isDraw() const { return is(MOVE_ACTION_FIRST_TAP_CENTER_CARD) || is(MOVE_ACTION_PASS); }
    bool isEndOfGame() const { return is(MOVE_HAS_WINNER) || is(MOVE_CARD_FINISH_END); }
    /// An ask that counters the target's No.
    bool isRepeat() const { return intActionRepeat == 1; }

    /// The label of the seat whose device makes the move.
    const std::string& sender() const { return isAnswer() ? ToTargetPlayer : FromPlayer; }
    /// The cards that the move takes out of the sender's hand.
    std::vector<Card> getSpentCards() const;

    /// What a steal is after; nothing for another move, or when a name is missing.
    std::optional<Steal> getSteal() const;
    void setSteal(const Steal& steal);

    /// One of the types above, or a word that this version does not know and only passes on.
    std::string GameMoveType;
    /// One entry for each card played, paid or discarded. A repeated ask has none. The ask of a charge's
    /// further target has none when this version sends it; another may send the charge's cards again,
    /// which the host books only once.
    std::vector<Card> GameMoveCards;
    std::string FromPlayer;
    std::string ToTargetPlayer;
    int intRentAmt = 0;
    /// What the host drew for the mover.
    std::vector<Card> strPassCards;
    std::optional<GroupName> strSlyTargetCardGroup;
    std::optional<Card> strSlyTargetCardName;
    std::optional<GroupName> strForcedTargetCardGroup;
    std::optional<Card> strForcedTargetCardName;
    std::optional<GroupName> strForcedAttackerCardGroup;
    std::optional<Card> strForcedAttackerCardName;
    std::optional<GroupName> strDealTargetGroupName;
    int intActionRepeat = 0;
    /// The host's draw pile after the move.
    int intTotalCenterCardLeft = 0;
    // The table strings after the move.
    std::string strCashOnTableOfFromPlayer;
    std::string strPropertyOnTableOfFromPlayer;
    std::string strCashOnTableOfToPlayer;
    std::string strPropertyOnTableOfToPlayer;
    /// Who has won when the cards ran out; empty for a draw.
    std::string strWinnerPlayer;

    bool operator==(const ZKLANMove&) const = default;
};

} // namespace dudedi
