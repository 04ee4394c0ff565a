/*
 * Each choice has a getter that reads the local store with a default, and a setter that writes to
 * it; nothing is cached here, so a change shows at the next read. Choices are kept as text tokens,
 * and the getters that return numbers look the stored token up in the matching table of choices.
 * The setters write what they are given without checking it, so readers must be ready for a token
 * they don't know.
 */
#include "Rules/Settings/StoredSettings.h"

#include "Rules/Settings/LocalStore.h"
#include "Rules/Settings/SettingChoices.h"

namespace dudedi::DataCenter {
namespace {

// These keys are part of the saved data. Renaming one would leave the player's earlier choice
// under the old key, and the getter would fall back to its default.
constexpr std::string_view NEW_DIFFICULTY = "new_difficulty";
constexpr std::string_view NEW_NUM_PLAYER_MODE = "new_num_player_mode";
constexpr std::string_view NEW_GOAL_PROPERTY = "new_goal";
// The money goal has a key apart from the property goal, so switching the game mode keeps both
// choices.
constexpr std::string_view NEW_GOAL_MONEY = "new_goal_money";
constexpr std::string_view NEW_CARD_FADE = "new_card_fade";
constexpr std::string_view NEW_HAND_CARD_LIMIT = "new_hand_card_limit";
constexpr std::string_view NEW_GAME_MODE = "game_mode";
constexpr std::string_view NEW_IS_MUTE = "is_mute";
constexpr std::string_view NEW_GAME_TUTORIAL = "game_tutorial";
constexpr std::string_view PLAYER_NAME = "player_name";
constexpr std::string_view LAN_JOIN_IP = "LAN_JOIN_IP";

} // namespace

std::string getNewDifficulty() {
    return getDataString({NEW_DIFFICULTY}, GameLogicZK::MODE_EASY);
}

void setNewDifficulty(std::string_view token) {
    setDataStorage({NEW_DIFFICULTY}, token);
}

// A token that is neither easy nor hard also gives true, since the test is only against the easy
// one. With nothing stored the default is easy, so the result is false.
bool getNewDifficultyByFlag() {
    return getNewDifficulty() != GameLogicZK::MODE_EASY;
}

std::string getNewNumPlayerMode() {
    return getDataString({NEW_NUM_PLAYER_MODE}, GameLogicZK::PLAYER_COUNTS.defaultToken);
}

void setNewNumPlayerMode(std::string_view token) {
    setDataStorage({NEW_NUM_PLAYER_MODE}, token);
}

// Goes through the text getter, so with nothing stored the table receives its own default token
// rather than an empty text.
int getNewNumPlayerModeByInt() {
    return GameLogicZK::PLAYER_COUNTS.getNumber(getNewNumPlayerMode());
}

std::string getNewGoalProperty() {
    return getDataString({NEW_GOAL_PROPERTY}, GameLogicZK::PROPERTY_GOALS.defaultToken);
}

void setNewGoalProperty(std::string_view token) {
    setDataStorage({NEW_GOAL_PROPERTY}, token);
}

int getNewGoalPropertyByInt() {
    return GameLogicZK::PROPERTY_GOALS.getNumber(getNewGoalProperty());
}

std::string getNewGoalMoney() {
    return getDataString({NEW_GOAL_MONEY}, GameLogicZK::MONEY_GOALS.defaultToken);
}

void setNewGoalMoney(std::string_view token) {
    setDataStorage({NEW_GOAL_MONEY}, token);
}

int getNewGoalMoneyByInt() {
    return GameLogicZK::MONEY_GOALS.getNumber(getNewGoalMoney());
}

std::string getCardFadeMode() {
    return getDataString({NEW_CARD_FADE}, GameLogicZK::CARD_FADE_SECONDS.defaultToken);
}

void setCardFadeMode(std::string_view token) {
    setDataStorage({NEW_CARD_FADE}, token);
}

// The one numeric getter that returns a double, which leaves room for parts of a second.
double getCardFadeModeBySecond() {
    return GameLogicZK::CARD_FADE_SECONDS.getNumber(getCardFadeMode());
}

std::string getHandCardLimitFlag() {
    return getDataString({NEW_HAND_CARD_LIMIT}, GameLogicZK::MODE_HAND_CARD_LIMIT_YES);
}

void setHandCardLimitFlag(std::string_view token) {
    setDataStorage({NEW_HAND_CARD_LIMIT}, token);
}

std::string getGameMode() {
    return getDataString({NEW_GAME_MODE}, GameLogicZK::MODE_PROPERTY);
}

void setGameMode(std::string_view token) {
    setDataStorage({NEW_GAME_MODE}, token);
}

bool getIsMute() {
    return getDataBool({NEW_IS_MUTE}, false);
}

void setIsMute(bool isMute) {
    setDataStorage({NEW_IS_MUTE}, isMute);
}

std::string doGetName() {
    return getDataString({PLAYER_NAME}, DEFAULT_LAN_NAME);
}

void setLANPlayerName(std::string_view name) {
    setDataStorage({PLAYER_NAME}, name);
}

std::string getJoinIP() {
    return getDataString({LAN_JOIN_IP}, DEFAULT_LAN_JOIN_IP);
}

void setJoinIP(std::string_view address) {
    setDataStorage({LAN_JOIN_IP}, address);
}

// The index becomes a second step of the path, as in "game_tutorial" / "4", so the entries are
// stored independently. An entry never marked reads as not done.
bool getTutorialStatus(int statusIndex) {
    return getDataBool({NEW_GAME_TUTORIAL, std::to_string(statusIndex)}, false);
}

// Only ever stores true, so marking an entry again changes nothing and no call here takes a mark
// back.
void setTutorialStatus(int statusIndex) {
    setDataStorage({NEW_GAME_TUTORIAL, std::to_string(statusIndex)}, true);
}

} // namespace dudedi::DataCenter
