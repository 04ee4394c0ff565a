#pragma once

#include <string>
#include <string_view>

/// The player's stored choices (as the tokens of Tokens.h) and tutorial progress.
namespace dudedi::DataCenter {

inline constexpr std::string_view DEFAULT_LAN_NAME = "YourName";
inline constexpr std::string_view DEFAULT_LAN_JOIN_IP = "192.168.1.100";

std::string getNewDifficulty();
void setNewDifficulty(std::string_view token);
/// True for anything but the easy game.
bool getNewDifficultyByFlag();

std::string getNewNumPlayerMode();
void setNewNumPlayerMode(std::string_view token);
int getNewNumPlayerModeByInt();

std::string getNewGoalProperty();
void setNewGoalProperty(std::string_view token);
int getNewGoalPropertyByInt();

std::string getNewGoalMoney();
void setNewGoalMoney(std::string_view token);
int getNewGoalMoneyByInt();

std::string getCardFadeMode();
void setCardFadeMode(std::string_view token);
double getCardFadeModeBySecond();

/// Only remembered: the limit of seven cards applies in every game.
std::string getHandCardLimitFlag();
void setHandCardLimitFlag(std::string_view token);

std::string getGameMode();
void setGameMode(std::string_view token);

bool getIsMute();
void setIsMute(bool isMute);

/// The name that this device uses in network rooms.
std::string doGetName();
void setLANPlayerName(std::string_view name);

/// The host address last joined.
std::string getJoinIP();
void setJoinIP(std::string_view address);

/// Whether an entry of the tutorial list is done: 0 to 3 are the lessons, 4 and 5 the help pages.
bool getTutorialStatus(int statusIndex);
void setTutorialStatus(int statusIndex);

} // namespace dudedi::DataCenter
