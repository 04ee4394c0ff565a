/*
 * Turns seat numbers into labels and back: seat 2 gives "P3", which reads as 2 again.
 */
#include "Rules/Settings/SeatLabels.h"

namespace dudedi::GameLogicZK {

int getSeqNoFromPlayerLabel(std::string_view label) {
    const bool hasDigit = label.size() > 1 && label[1] >= '0' && label[1] <= '9';
    // "P0" gives -1 as well, since '0' lies one below '1'.
    return hasDigit ? label[1] - '1' : -1;
}

std::string getPlayerLabelFromSeqNo(int seqNo) {
    return 'P' + std::to_string(seqNo + 1);
}

} // namespace dudedi::GameLogicZK
