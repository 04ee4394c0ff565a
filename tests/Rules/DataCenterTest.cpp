/*
 * Settings, records and statistics are changed through the DataCenter functions and then checked
 * in the JSON file or read back after a restart. DataCenter keeps its state in memory for the
 * whole program, so closing it stands for the restart: the next access loads the file again. A
 * GameSettingNew takes its values from the stored settings when it is built, so the tests create
 * it after the settings it should reflect. Damaged files, wrong types and older layouts are
 * written by hand before the first access.
 */
#include "Rules/Settings/Chance.h"
#include "Rules/Settings/Tokens.h"
#include "support/TemporaryStore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <limits>

namespace dudedi {
namespace {

using namespace DataCenter;
using namespace GameLogicZK;
using Json = nlohmann::json;

// The test framework builds a new fixture for each test, so each gets its own store member.
class DataCenterTest : public testing::Test {
protected:
    void startWith(const std::string& text) {
        // Closing comes first, because it may still write pending changes and because loaded data
        // would hide the new text. The stream is a temporary that closes at the end of its
        // statement, so the text is in the file before anything reads it.
        DataCenter::close();
        std::filesystem::create_directories(store.file().parent_path());
        std::ofstream(store.file()) << text;
    }

    Json readSaved() {
        // Changes wait in memory until a flush. Reading the file itself, not the getters, shows
        // the exact keys and any leftovers.
        flush();
        return Json::parse(std::ifstream(store.file()));
    }

    static void expectDefaults() {
        const GameSettingNew setting;
        // The key joins difficulty, player count and goal, so one comparison covers three
        // settings.
        EXPECT_EQ(setting.getDataStatsKey(), "EASY-MODE_2P-MODE_3_SETS");
        EXPECT_EQ(setting.goalMoney, 30);
        EXPECT_EQ(setting.numCardFadeBySec, 1.3);
        EXPECT_FALSE(getIsMute());
        EXPECT_EQ(doGetName(), "YourName");
        EXPECT_EQ(getRentRecord() + getDealRecord() + getSlyRecord(), 0);
        EXPECT_EQ(getNewWinStatsByDetail(setting), 0);
        EXPECT_FALSE(getTutorialStatus(0));
    }

    TemporaryStore store;
};

TEST_F(DataCenterTest, AnEmptyStoreGivesTheDefaultsAndWritesNothing) {
    migrateData();
    expectDefaults();
    // Closing would write any pending change, so a missing file shows that neither the migration
    // nor the getters count as one.
    DataCenter::close();
    EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(DataCenterTest, EverythingIsSavedUnderItsKeyAndSurvivesARestart) {
    setNewDifficulty(MODE_HARD);
    setNewNumPlayerMode(MODE_4P);
    setNewGoalProperty(MODE_5_SETS);
    setNewGoalMoney(MODE_GOAL_40M);
    setCardFadeMode(MODE_CARD_FADE_SLOW);
    setHandCardLimitFlag(MODE_HAND_CARD_LIMIT_NO);
    setGameMode(MODE_MONEY);
    setIsMute(true);
    setLANPlayerName("Crow");
    setJoinIP("10.0.0.7");
    setTutorialStatus(5);
    // The rents add up, 8 + 3 = 11, rather than the higher one being kept.
    addRentRecord(8);
    addRentRecord(3);
    for (const auto increment :
         {incrementDealRecord, incrementSlyRecord, incrementNoRecord, incrementBirthdayRecord,
          incrementDebtRecord, incrementHouseRecord, incrementHotelRecord}) {
        increment();
    }
    // The setting is built after the setters, so the loss is filed under MODE_MONEY, and the last
    // part of its key is the money goal instead of the number of sets.
    incrementNewLossStatsByDetail(GameSettingNew());

    EXPECT_EQ(readSaved(), Json::parse(R"({"gameData": {
        "new_difficulty": "HARD", "new_num_player_mode": "MODE_4P", "new_goal": "MODE_5_SETS",
        "new_goal_money": "MODE_GOAL_40M", "new_card_fade": "MODE_CARD_FADE_SLOW",
        "new_hand_card_limit": "MODE_HAND_CARD_LIMIT_NO", "game_mode": "MODE_MONEY", "is_mute": true,
        "player_name": "Crow", "LAN_JOIN_IP": "10.0.0.7", "game_tutorial": {"5": true},
        "new_rent_record": 11, "new_deal_record": 1, "new_sly_record": 1, "new_no_record": 1,
        "new_birthday_record": 1, "new_debt_record": 1, "new_house_record": 1, "new_hotel_record": 1,
        "MODE_MONEY": {"new_loss_stats": {"HARD-MODE_4P-MODE_GOAL_40M": 1}}}})"));

    DataCenter::close();
    const GameSettingNew setting;
    EXPECT_EQ(getNewLossStatsByDetail(setting), 1);
    EXPECT_EQ(setting.goalPropertySets, 5);
    EXPECT_EQ(setting.numCardFadeBySec, 2.3);
    EXPECT_TRUE(getTutorialStatus(5));
}

TEST_F(DataCenterTest, WrongValuesReadAsDefaultsAndUnknownKeysAreKept) {
    // The rent record is the largest unsigned 64-bit number, which would turn into -1 if it were
    // simply cut down to an int. Like the fraction and the text beside it, it must count as 0.
    startWith(R"({"other": [1], "gameData": {"future": {"a": 1}, "new_difficulty": 1, "new_goal": "SIX",
        "new_card_fade": null, "is_mute": 1, "player_name": [], "game_tutorial": 3, "MODE_PROPERTY": "x",
        "new_rent_record": 18446744073709551615, "new_deal_record": 1.5, "new_sly_record": "2"}})");
    expectDefaults();

    // Both changes have to write inside a value of the wrong type, the 3 under game_tutorial and
    // the "x" under MODE_PROPERTY, so these must give way to objects.
    setTutorialStatus(0);
    incrementNewWinStatsByDetail(GameSettingNew());
    EXPECT_EQ(readSaved()["other"], Json::array({1}));
    EXPECT_EQ(readSaved()["gameData"]["future"]["a"], 1);
    EXPECT_TRUE(getTutorialStatus(0));
    EXPECT_EQ(getNewWinStatsByDetail(GameSettingNew()), 1);
}

TEST_F(DataCenterTest, ADamagedFileIsKeptAside) {
    // This text is well-formed JSON and is refused only for its depth of 100000 arrays.
    const std::string tooDeep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string(R"({"gameData": {"is_mu)"), std::string(), std::string("[1]"), tooDeep}) {
        startWith(text);
        expectDefaults();
        setIsMute(true);
        EXPECT_EQ(readSaved(), Json::parse(R"({"gameData": {"is_mute": true}})"));
        // Each round replaces the copy from the round before, and the differing sizes show it: the
        // empty second text must leave 0 bytes.
        EXPECT_EQ(std::filesystem::file_size(store.file().string() + ".damaged"), text.size());
    }
}

TEST_F(DataCenterTest, OddValuesDoNoHarm) {
    // The byte 0xff cannot occur in UTF-8, and strict JSON output would throw on it. It comes back
    // as the replacement character U+FFFD.
    setLANPlayerName("Cr\xffow");
    // Statistics are stored under the name of the mode, and this name is also the key of the
    // player's name. Counting a win must not overwrite that text.
    setGameMode("player_name");
    incrementNewWinStatsByDetail(GameSettingNew());
    addRentRecord(std::numeric_limits<int>::max());
    // The sum stays at the largest int, as one more would overflow.
    addRentRecord(1);
    DataCenter::close();
    EXPECT_EQ(doGetName(), "Cr\uFFFDow");
    EXPECT_EQ(getRentRecord(), std::numeric_limits<int>::max());
}

TEST_F(DataCenterTest, OnlyAHigherResultIsANewRecord) {
    const GameSettingNew setting;
    // A missing best counts as 0, so a result of 0 does not beat it. An equal result is no record
    // either.
    EXPECT_THAT(setNewBestStatsByDetail(setting, 0), testing::FieldsAre(false, 0));
    EXPECT_THAT(setNewBestStatsByDetail(setting, 12), testing::FieldsAre(true, 12));
    EXPECT_THAT(setNewBestStatsByDetail(setting, 12), testing::FieldsAre(false, 12));
}

TEST_F(DataCenterTest, AResetSparesTheOtherModeAndTheBuildings) {
    const GameSettingNew property;
    GameSettingNew money;
    money.setContent(MODE_MONEY, true, 3, 4);
    EXPECT_EQ(money.getDataStatsKey(), "HARD-MODE_3P-MODE_GOAL_30M");
    incrementNewWinStatsByDetail(property);
    incrementNewWinStatsByDetail(money);
    incrementNoRecord();
    incrementHouseRecord();

    doRemoveStatsByDifficulty(money);
    doRemoveStatsByAction();
    // The emptied section of the money mode is gone as well, not left behind as an empty object.
    EXPECT_EQ(readSaved(), Json::parse(R"({"gameData": {"new_house_record": 1,
        "MODE_PROPERTY": {"new_win_stats": {"EASY-MODE_2P-MODE_3_SETS": 1}}}})"));
}

TEST_F(DataCenterTest, OldStatisticsMoveUnderThePropertyMode) {
    // The old win statistics replace those already under MODE_PROPERTY, so "B": 1 disappears
    // instead of being merged. The losses stay, since there are no old ones to move.
    startWith(R"({"gameData": {"new_win_stats": {"A": 4},
        "MODE_PROPERTY": {"new_win_stats": {"B": 1}, "new_loss_stats": {"B": 2}}}})");
    migrateData();
    EXPECT_EQ(readSaved(), Json::parse(R"({"gameData":
        {"MODE_PROPERTY": {"new_win_stats": {"A": 4}, "new_loss_stats": {"B": 2}}}})"));
}

TEST_F(DataCenterTest, TheCurrentSettingLastsOnlyForTheRun) {
    setCurrentGameSetting(GameSettingNew());
    setNewNumPlayerMode(MODE_3P);
    // The current setting is a copy made before the change, so it still has 2 players. Closing
    // drops it, and the next call builds one from the saved settings, with 3.
    EXPECT_EQ(getCurrentGameSetting().totalPlayer, 2);
    DataCenter::close();
    EXPECT_EQ(getCurrentGameSetting().totalPlayer, 3);
}

TEST_F(DataCenterTest, TheMiddleSeatsAreDrawnTwiceAsOften) {
    setNewNumPlayerMode(MODE_4P);
    Chance::seed(1);
    std::array<double, 4> draws{};
    for (int game = 0; game < 6000; ++game) {
        ++draws.at(GameSettingNew().intTurn);
    }
    // Weights of 1, 2, 2 and 1 share out 6000 games as 1000, 2000, 2000 and 1000. The margin of
    // 120 is more than three standard deviations of each count.
    EXPECT_THAT(draws, testing::Pointwise(testing::DoubleNear(120), {1000, 2000, 2000, 1000}));
}

} // namespace
} // namespace dudedi
