#pragma once

/// What the human player has played over all single-player games.
namespace dudedi::DataCenter {

/// The sum of the rents asked, in millions.
int getRentRecord();
void addRentRecord(int amount);

int getDealRecord();
void incrementDealRecord();

int getSlyRecord();
void incrementSlyRecord();

int getNoRecord();
void incrementNoRecord();

int getBirthdayRecord();
void incrementBirthdayRecord();

int getDebtRecord();
void incrementDebtRecord();

int getHouseRecord();
void incrementHouseRecord();

int getHotelRecord();
void incrementHotelRecord();

/// Clears the records that the statistics screen shows: all but the houses and the hotels.
void doRemoveStatsByAction();

} // namespace dudedi::DataCenter
