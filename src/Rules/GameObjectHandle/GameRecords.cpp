/*
 * Carries the counts of one game over to the stored totals. Rent is added as one sum, while card
 * plays go through a table that pairs a card with its increment function. Nothing marks a game as
 * already added, so a second call with the same records counts it twice.
 */
#include "Rules/GameObjectHandle/GameRecords.h"

#include "Rules/CardElement/Cards.h"
#include "Rules/Settings/ActionRecords.h"

namespace dudedi {
namespace {

struct CountedCard {
    Card card;
    void (*incrementRecord)();
};

// A card outside this table may be counted during a game, but its plays are not carried over.
constexpr CountedCard COUNTED_CARDS[] = {
    {Cards::ACTION_HOTEL, DataCenter::incrementHotelRecord},
    {Cards::ACTION_HOUSE, DataCenter::incrementHouseRecord},
    {Cards::ACTION_NO, DataCenter::incrementNoRecord},
    {Cards::ACTION_REQUEST_BIRTHDAY, DataCenter::incrementBirthdayRecord},
    {Cards::ACTION_REQUEST_DEBT, DataCenter::incrementDebtRecord},
    {Cards::ACTION_REQUEST_DEAL, DataCenter::incrementDealRecord},
    {Cards::ACTION_REQUEST_SLY, DataCenter::incrementSlyRecord},
};

int timesPlayed(const GameRecords& records, Card card) {
    // Looks the card up with `find`, as `operator[]` would insert an entry and cannot be used on a
    // const map.
    const auto found = records.timesPlayed.find(card);
    return found == records.timesPlayed.end() ? 0 : found->second;
}

} // namespace

void doUpdateRecords(const GameRecords& records) {
    if (records.RENT > 0) {
        DataCenter::addRentRecord(records.RENT);
    }
    for (const auto& [card, incrementRecord] : COUNTED_CARDS) {
        // The increment function takes no count, so three houses played mean three calls.
        for (int left = timesPlayed(records, card); left > 0; --left) {
            incrementRecord();
        }
    }
}

} // namespace dudedi
