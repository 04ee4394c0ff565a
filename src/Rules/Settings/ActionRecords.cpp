/*
 * Keeps a running record for each kind of action in the local store, one key apiece. A record that
 * is missing or no integer reads as 0 and counts on from there. Changes stay in memory until the
 * store is flushed or closed.
 */
#include "Rules/Settings/ActionRecords.h"

#include "Rules/Settings/LocalStore.h"

namespace dudedi::DataCenter {
namespace {

// These names are the keys in the player's saved file: under a changed name the old count is no
// longer found, and the record starts again at 0.
constexpr std::string_view NEW_RENT_RECORD = "new_rent_record";
constexpr std::string_view NEW_DEAL_RECORD = "new_deal_record";
constexpr std::string_view NEW_SLY_RECORD = "new_sly_record";
constexpr std::string_view NEW_NO_RECORD = "new_no_record";
constexpr std::string_view NEW_BIRTHDAY_RECORD = "new_birthday_record";
constexpr std::string_view NEW_DEBT_RECORD = "new_debt_record";
constexpr std::string_view NEW_HOUSE_RECORD = "new_house_record";
constexpr std::string_view NEW_HOTEL_RECORD = "new_hotel_record";

} // namespace

int getRentRecord() {
    return getDataInteger({NEW_RENT_RECORD}, 0);
}

// Unlike the other records, this one grows by an amount and not by 1. The sum stops at the limits
// of int.
void addRentRecord(int amount) {
    addToDataInteger({NEW_RENT_RECORD}, amount);
}

int getDealRecord() {
    return getDataInteger({NEW_DEAL_RECORD}, 0);
}

void incrementDealRecord() {
    addToDataInteger({NEW_DEAL_RECORD}, 1);
}

int getSlyRecord() {
    return getDataInteger({NEW_SLY_RECORD}, 0);
}

void incrementSlyRecord() {
    addToDataInteger({NEW_SLY_RECORD}, 1);
}

int getNoRecord() {
    return getDataInteger({NEW_NO_RECORD}, 0);
}

void incrementNoRecord() {
    addToDataInteger({NEW_NO_RECORD}, 1);
}

int getBirthdayRecord() {
    return getDataInteger({NEW_BIRTHDAY_RECORD}, 0);
}

void incrementBirthdayRecord() {
    addToDataInteger({NEW_BIRTHDAY_RECORD}, 1);
}

int getDebtRecord() {
    return getDataInteger({NEW_DEBT_RECORD}, 0);
}

void incrementDebtRecord() {
    addToDataInteger({NEW_DEBT_RECORD}, 1);
}

int getHouseRecord() {
    return getDataInteger({NEW_HOUSE_RECORD}, 0);
}

void incrementHouseRecord() {
    addToDataInteger({NEW_HOUSE_RECORD}, 1);
}

int getHotelRecord() {
    return getDataInteger({NEW_HOTEL_RECORD}, 0);
}

void incrementHotelRecord() {
    addToDataInteger({NEW_HOTEL_RECORD}, 1);
}

void doRemoveStatsByAction() {
    for (const std::string_view key : {NEW_RENT_RECORD, NEW_DEAL_RECORD, NEW_SLY_RECORD, NEW_NO_RECORD,
                                       NEW_BIRTHDAY_RECORD, NEW_DEBT_RECORD}) {
        // With its key gone, a record reads as 0 again through the fallback of its getter.
        deleteDataStorage(key);
    }
}

} // namespace dudedi::DataCenter
