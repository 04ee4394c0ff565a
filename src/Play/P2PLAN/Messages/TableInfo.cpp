/*
 * Reads and writes the text that describes all seats, and looks seats up by their label. A label
 * is not stored but derived from the seat's number, so in a text it serves as a check on that
 * number. Reading checks each seat by itself, then against those already read, and sorts them at
 * the end.
 */
#include "Play/P2PLAN/Messages/TableInfo.h"

#include "Play/P2PLAN/Messages/Fields.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Rules/CardElement/SplitText.h"
#include "Rules/Seat/TableCards.h"
#include "Rules/Settings/SeatLabels.h"

#include <algorithm>
#include <limits>

namespace dudedi {
namespace {

constexpr char CHAR_PLAYER_SPLITTER = '&';
constexpr char CHAR_GAMEPLAY_SPLITTER = ':';

/// The fields of one seat. The last is followed by a splitter too, which leaves an empty piece.
enum Field { LABEL, NAME, SEQ, CARD_LEFT, CASH, PROPERTY, END, FIELD_COUNT };

SeatInfo readSeat(std::string_view item) {
    using Limits = std::numeric_limits<int>;
    // "P1:YourName:0:5:::" gives seven pieces: four with text, then empty cash, property and end.
    const auto fields = readFields(item, FIELD_COUNT, CHAR_GAMEPLAY_SPLITTER);
    SeatInfo seat{
        .seq = readSeq(fields[SEQ]),
        .name = std::string(fields[NAME]),
        .card_left = readNumber(fields[CARD_LEFT], Limits::min(), Limits::max()),
        .cash_on_table = std::string(fields[CASH]),
        .property_on_table = std::string(fields[PROPERTY]),
    };
    requireForm(fields[LABEL] == seat.label(), "a seat's label does not fit its number");
    requireForm(TableCards::parse(fields[CASH], fields[PROPERTY]).has_value(), "a table cannot be read");
    return seat;
}

std::string writeSeat(const SeatInfo& seat) {
    return joinFields({seat.label(), seat.name, std::to_string(seat.seq), std::to_string(seat.card_left),
                       seat.cash_on_table, seat.property_on_table, ""},
                      CHAR_GAMEPLAY_SPLITTER);
}

} // namespace

int readSeq(std::string_view field) {
    // With four seats at most, the numbers run from 0 to 3.
    return readNumber(field, HOST_SEQ, MAX_SEATS - 1);
}

std::string SeatInfo::label() const {
    return GameLogicZK::getPlayerLabelFromSeqNo(seq);
}

TableInfo TableInfo::read(std::string_view text) {
    TableInfo info;
    for (const std::string_view item : splitText(text, CHAR_PLAYER_SPLITTER)) {
        SeatInfo seat = readSeat(item);
        // Equal numbers give equal labels, so this refuses a repeated number and thereby keeps the
        // list within MAX_SEATS.
        requireForm(!info.find(seat.label()), "a seat is there twice");
        info.seats.push_back(std::move(seat));
    }
    // Makes the order independent of the text, which may name the seats in another one.
    std::ranges::sort(info.seats, {}, &SeatInfo::seq);
    return info;
}

std::string TableInfo::write() const {
    return joinText(seats, CHAR_PLAYER_SPLITTER, writeSeat);
}

const SeatInfo* TableInfo::find(std::string_view label) const {
    const auto seat = std::ranges::find(seats, label, &SeatInfo::label);
    // The pointer leads into `seats` and is good only until that vector changes.
    return seat == seats.end() ? nullptr : &*seat;
}

bool TableInfo::hasSeatsOf(const ZKLANMove& move) const {
    const auto isSeatOrNone = [this](const std::string& label) { return label.empty() || find(label); };
    // An exchange needs a target other than the striker. Another move may leave the target empty
    // or name the mover itself, but a label that is given must still have a seat.
    const bool hasOpponent = !move.ToTargetPlayer.empty() && move.ToTargetPlayer != move.FromPlayer;
    return find(move.FromPlayer) && isSeatOrNone(move.ToTargetPlayer) && isSeatOrNone(move.strWinnerPlayer) &&
           (hasOpponent || !move.exchange());
}

} // namespace dudedi
