#pragma once

#include "Board/Basics/SeatLayout.h"
#include "Rules/CardElement/CardPayment.h"
#include "Rules/GameObjectHandle/GameRecords.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"
#include "Rules/GameObjectHandle/Steal.h"
#include "Rules/Seat/Seat.h"
#include "Rules/Settings/GameSettingNew.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The application's own events: how screens, tables and pop-ups tell those above them what happened.
// All of them bubble. They name a seat by its label, since a network table replaces its seats.
namespace dudedi {

/// A seat as it stood when its game ended; it outlives the table.
struct SeatSnapshot {
    Seat seat;
    SeatPlace place;
};

struct ChangeScreen {
    static constexpr std::string_view TYPE = "changeScreen";
    enum class Id { Main, PlayNew, Home };

    Id id;
    bool fromWinner = false;
};

/// The local player has paid a money request, or said No to it.
struct CloseAIRequest {
    static constexpr std::string_view TYPE = "closeAIRequest";
    std::vector<CardPayment> arr_selected;
    std::string requestor_ai;
    std::string target;
    bool is_no = false;
    int rent_amt = 0;
};

/// The card picker has closed.
struct ClosePlayerRequest {
    static constexpr std::string_view TYPE = "closePlayerRequest";
    std::string target_ai;
    ObjectActionSpecificResult obj_action_specific; ///< with the choice filled in
    bool is_card_used = false;
};

/// The local player has decided whether to refuse a steal.
struct CloseSayNo {
    static constexpr std::string_view TYPE = "closeSayNo";
    bool is_using_no = false;
    std::string requestor;
    std::string target_player;
    Steal obj_detail;
};

/// The human player has decided what to do about a computer's No.
struct CloseNoToNo {
    static constexpr std::string_view TYPE = "closeno2no";
    ObjectActionSpecificResult obj_action_specific;
    std::string targetPlayer;
    bool is_no_to_no = false; ///< true ACCEPTS the No, unlike in the two network events below
};

/// The local player has decided what to do about another player's No to a money request.
struct CloseNoToNoRent {
    static constexpr std::string_view TYPE = "closeno2noRent";
    int rent_amt = 0;
    std::string fromPlayer;
    std::string toPlayer;
    bool is_no_to_no = false; ///< true counters the No
};

/// The same for a steal.
struct CloseNoToNoSteal {
    static constexpr std::string_view TYPE = "closeno2noSteal";
    Steal obj_detail;
    std::string fromPlayer;
    std::string toPlayer;
    bool is_no_to_no = false; ///< true counters the No
};

struct HasWinner {
    static constexpr std::string_view TYPE = "hasWinner";
    SeatSnapshot the_player; ///< on a draw, the local seat
    std::string me_player;
    GameRecords obj_actions;
    GameSettingNew game_setting;
    bool is_draw = false;
    bool is_p2p = false;
};

/// An opponent was chosen in the target picker.
struct DecideTarget {
    static constexpr std::string_view TYPE = "DecideTarget";
    std::string target_ai;
};

/// Bubbles from a hand whose card could not be selected, for its table to show why.
struct SelectionRefused {
    static constexpr std::string_view TYPE = "selectionRefused";
    std::string_view reason;
};

/// The local player has moved a wild, a house or a hotel on their own table.
struct TableCardsMovement {
    static constexpr std::string_view TYPE = "OnTableCardMoved";
};

struct DoneEachTutorial {
    static constexpr std::string_view TYPE = "DoneEachTutorial";
    std::optional<SeatSnapshot> player_winner;
};

} // namespace dudedi
