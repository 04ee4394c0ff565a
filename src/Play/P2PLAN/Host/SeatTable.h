#pragma once

#include "Play/P2PLAN/Messages/TableInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// The host's record of who sits where: each seat with the address of its device, the host's first.
class SeatTable {
public:
    struct Entry {
        std::string address;
        SeatInfo seat;
    };

    /// Gives the device the next seat, under its cleaned name. False when all are taken.
    bool add(std::string address, std::string_view name);
    void remove(std::string_view address);
    /// Numbers the seats anew so that none is missing in between; only for the lobby.
    void closeGaps();

    std::optional<int> getSeqOf(std::string_view address) const;
    /// Throws std::out_of_range when no seat has that label.
    SeatInfo& at(std::string_view label);
    /// The seat whose turn follows that of `seq`.
    int getNextSeq(int seq) const;

    const std::vector<Entry>& entries() const { return objPlayerByIP; }
    int size() const { return static_cast<int>(objPlayerByIP.size()); }
    TableInfo doGetGameTableInfo() const;

private:
    std::vector<Entry> objPlayerByIP;
};

} // namespace dudedi
