/*
 * Keeps the seats in a vector in the order of their numbers, and finds them by address, label or
 * number. New seats go to the end and removal keeps the order, on which `getNextSeq` relies.
 */
#include "Play/P2PLAN/Host/SeatTable.h"

#include "Play/P2PLAN/Messages/PlayerNames.h"

#include <algorithm>
#include <stdexcept>

namespace dudedi {

bool SeatTable::add(std::string address, std::string_view name) {
    if (size() == MAX_SEATS) {
        return false;
    }
    // The number is the current size, so gaps must be closed before another seat is added: with 0
    // and 2 left, the new seat would be a second 2.
    objPlayerByIP.push_back({std::move(address), {.seq = size(), .name = cleanName(name)}});
    return true;
}

void SeatTable::remove(std::string_view address) {
    std::erase_if(objPlayerByIP, [&](const Entry& entry) { return entry.address == address; });
}

void SeatTable::closeGaps() {
    for (int seq = HOST_SEQ; seq < size(); ++seq) {
        objPlayerByIP[seq].seat.seq = seq;
    }
}

std::optional<int> SeatTable::getSeqOf(std::string_view address) const {
    const auto entry = std::ranges::find(objPlayerByIP, address, &Entry::address);
    return entry == objPlayerByIP.end() ? std::nullopt : std::optional(entry->seat.seq);
}

SeatInfo& SeatTable::at(std::string_view label) {
    for (Entry& entry : objPlayerByIP) {
        if (entry.seat.label() == label) {
            return entry.seat;
        }
    }
    throw std::out_of_range("no seat " + std::string(label));
}

int SeatTable::getNextSeq(int seq) const {
    // Steps over gaps and wraps round to the host: with seats 0 and 2, 0 is followed by 2, and 2
    // by 0.
    const auto next =
        std::ranges::find_if(objPlayerByIP, [seq](const Entry& entry) { return entry.seat.seq > seq; });
    return next == objPlayerByIP.end() ? HOST_SEQ : next->seat.seq;
}

TableInfo SeatTable::doGetGameTableInfo() const {
    TableInfo info;
    for (const Entry& entry : objPlayerByIP) {
        info.seats.push_back(entry.seat);
    }
    return info;
}

} // namespace dudedi
