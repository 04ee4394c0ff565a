#pragma once

#include "Play/P2PLAN/Messages/ZKLANMove.h"

#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

inline constexpr int HOST_SEQ = 0;
inline constexpr int MIN_SEATS = 2;
inline constexpr int MAX_SEATS = 4;

/// A seat's number. Throws MalformedMessage.
int readSeq(std::string_view field);

/// What every device knows of one seat.
struct SeatInfo {
    int seq = HOST_SEQ;
    std::string name;
    /// The cards in its hand, as the host counts them.
    int card_left = 0;
    std::string cash_on_table;
    std::string property_on_table;

    std::string label() const;

    bool operator==(const SeatInfo&) const = default;
};

/// All seats of a game by rising seat number, as the host sends them with every move.
struct TableInfo {
    /// Throws MalformedMessage unless each seat is there once, with a table that can be read.
    static TableInfo read(std::string_view text);
    /// "P1:YourName:0:5:::&P2:Crow:1:5:::"
    std::string write() const;

    /// Null when no seat has that label.
    const SeatInfo* find(std::string_view label) const;
    /// Whether the labels of `move` name seats of this table, and an action's two differ.
    bool hasSeatsOf(const ZKLANMove& move) const;

    std::vector<SeatInfo> seats;
};

} // namespace dudedi
