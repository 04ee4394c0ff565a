#pragma once

#include <string_view>

/// The outcomes of opening a room, with the texts that the player sees.
namespace dudedi::P2PRoom {

struct Status {
    int code;
    std::string_view msg;

    bool operator==(const Status&) const = default;
};

inline constexpr Status OK{1, "ok"};
inline constexpr Status NOT_ON_SAME_NETWORK{
    2, "Note:\n1. Ensure Wi-Fi network in turned on.\n2. Currently, a player with the Wi-Fi hotspot can only "
       "play as a guest. You may ask your friend to Create Room on your network.\n"};
/// The port is in use.
inline constexpr Status SLOW_CREATING_ROOM{3, "Please try again after 2 minutes."};
inline constexpr Status OOPS_PLEASE_TRY_LATER{4, "Oops. Something went wrong. Please try again later."};

} // namespace dudedi::P2PRoom
