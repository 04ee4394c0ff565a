/*
 * A base for tests in which one device runs the real game and the test speaks for its peers. The
 * constructor fixes the device's address and fade mode before the test enters a room, and the
 * destructor releases the address, which is set for the whole process. The static helpers turn
 * captured envelopes into move fields or parsed moves for comparison.
 */
#pragma once

#include "Engine/Platform/NetworkInterfaces.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/CardText.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/NetworkTouches.h"
#include "support/ScriptedPeer.h"
#include "support/TableTouches.h"

#include <ostream>

namespace dudedi {

// GoogleTest finds this through the namespace of ZKLANMove, so it must stay in that namespace.
// Failed comparisons then show the move as its JSON.
inline void PrintTo(const ZKLANMove& move, std::ostream* out) {
    *out << getLANMove(move);
}

/// The real game on one device, whose peers the test plays.
class RoomTest : public TableTouches {
protected:
    static constexpr const char* HOST = "127.0.0.10";
    static constexpr double OWN_FADE_SECONDS = 1.3;
    static constexpr double OTHERS_FADE_SECONDS = OWN_FADE_SECONDS + 1;

    explicit RoomTest(std::string address) {
        NetworkInterfaces::pinAddress(std::move(address));
        DataCenter::setCardFadeMode(GameLogicZK::MODE_CARD_FADE_FAST);
    }
    ~RoomTest() override { NetworkInterfaces::pinAddress(std::nullopt); }

    /// A few frames, for the device to deal with what has arrived.
    void settle() { driver.wait(0.1); }

    // Counts texts that equal `text` as a whole, not those that merely contain it.
    int countTexts(std::string_view text) const { return std::ranges::count(driver.texts(), text); }

    static Seat seatWith(std::string label, std::string_view table = "") {
        return {.strPlayer = std::move(label), .table = toTable(table)};
    }

    /// What follows the last "|" of each envelope, less the terminator.
    static std::vector<std::string> moveFieldsOf(const std::vector<std::string>& envelopes) {
        std::vector<std::string> fields;
        for (const std::string& envelope : envelopes) {
            // If there is no "|", rfind gives npos and adding 1 wraps to 0, so the whole envelope
            // is taken. An envelope that ends in "|ASSIGN_MOVE;" gives "ASSIGN_MOVE".
            const std::size_t start = envelope.rfind('|') + 1;
            fields.push_back(envelope.substr(start, envelope.size() - start - 1));
        }
        return fields;
    }

    // Suits only envelopes whose last field is JSON: readLANMove throws on a bare word, for which
    // moveFieldsOf is the one to use.
    static std::vector<ZKLANMove> movesOf(const std::vector<std::string>& envelopes) {
        std::vector<ZKLANMove> moves;
        for (const std::string& field : moveFieldsOf(envelopes)) {
            moves.push_back(readLANMove(field));
        }
        return moves;
    }
};

} // namespace dudedi
