/*
 * Turns the payloads of the lobby and of a running game into structs and back. Both game payloads
 * begin with the same three fields; the host's goes on with the goal and the table info, and both
 * end with the move field. That last field passes through as plain text and is not parsed here.
 */
#include "Play/P2PLAN/Messages/GameMessages.h"

#include "Play/P2PLAN/Messages/Fields.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Rules/CardElement/SplitText.h"
#include "Rules/Settings/SeatLabels.h"
#include "Rules/Settings/SettingChoices.h"

namespace dudedi {
namespace {

// The bounds are the first and the last choice, so the choices must stand in ascending order.
constexpr int LEAST_GOAL = GameLogicZK::PROPERTY_GOALS.choices.front().number;
constexpr int GREATEST_GOAL = GameLogicZK::PROPERTY_GOALS.choices.back().number;

/// The three fields with which both payloads begin.
std::string writeSeatFields(const GameState& state) {
    return joinFields({std::to_string(state.tableInfo.seats.size()), std::to_string(state.mySeq),
                       std::to_string(state.ballOfTurns)});
}

} // namespace

std::optional<int> readSeatMsg(std::string_view payload) {
    enum Field { SEATS, SEQ, FIELD_COUNT };
    const std::vector<std::string_view> fields = splitText(payload, CHAR_INFO_SPLITTER);
    // A wrong number of fields gives nothing, but two fields with a bad seq still throw, from
    // readSeq.
    if (fields.size() != FIELD_COUNT) {
        return std::nullopt;
    }
    return readSeq(fields[SEQ]);
}

std::string GameState::myLabel() const {
    return GameLogicZK::getPlayerLabelFromSeqNo(mySeq);
}

bool GameState::isBallAtASeat() const {
    return tableInfo.find(GameLogicZK::getPlayerLabelFromSeqNo(ballOfTurns)) != nullptr;
}

HostGameMsg HostGameMsg::read(std::string_view payload) {
    enum Field { SEATS, SEQ, BALL, GOAL, TABLE_INFO, MOVE, FIELD_COUNT };
    const auto fields = readFields(payload, FIELD_COUNT);
    // Checked for its range alone; from here on `tableInfo.seats` gives the count.
    readNumber(fields[SEATS], 1, MAX_SEATS);
    GameState state{TableInfo::read(fields[TABLE_INFO]), readSeq(fields[SEQ]), readSeq(fields[BALL]),
                    readNumber(fields[GOAL], LEAST_GOAL, GREATEST_GOAL)};
    // The ball is not required to have a seat; isBallAtASeat() answers that.
    requireForm(state.tableInfo.find(state.myLabel()), "this player has no seat");
    return {std::move(state), std::string(fields[MOVE])};
}

std::string HostGameMsg::write() const {
    return joinFields(
        {writeSeatFields(state), std::to_string(state.goal), state.tableInfo.write(), moveField});
}

GuestGameMsg GuestGameMsg::read(std::string_view payload) {
    enum Field { SEATS, SEQ, BALL, MOVE, FIELD_COUNT };
    const auto fields = readFields(payload, FIELD_COUNT);
    // The seats and the ball merely echo what the guest last heard, so they are dropped unread.
    return {readSeq(fields[SEQ]), std::string(fields[MOVE])};
}

std::string GuestGameMsg::write(const GameState& lastHeard, std::string_view moveField) {
    // The first piece already holds two splitters: "2|1|0" and the move make four fields.
    return joinFields({writeSeatFields(lastHeard), moveField});
}

} // namespace dudedi
