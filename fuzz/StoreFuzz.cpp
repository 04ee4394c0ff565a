// The local store's file: read, one value changed, written back.
#include "FuzzCheck.h"
#include "Rules/Settings/DataCenter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using namespace dudedi;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Where the game looks for its data folder.
constexpr const char* DATA_HOME = "XDG_DATA_HOME";

// Set once in LLVMFuzzerInitialize and shared by every input of the process.
fs::path folder;

fs::path storeFile() {
    return folder / "DudediCardGame" / "game_data.json";
}

// Its presence after a read tells expectedTree that the store gave up the bytes and began from
// nothing.
fs::path damagedFile() {
    return folder / "DudediCardGame" / "game_data.json.damaged";
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the store reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// Everything that the game reads from its store, as text.
std::vector<std::string> readValues() {
    using namespace DataCenter;
    // The win, loss and best counts below are those of this setting.
    const GameSettingNew setting = getCurrentGameSetting();
    std::vector<std::string> values{
        getNewDifficulty(),
        std::to_string(getNewDifficultyByFlag()),
        getNewNumPlayerMode(),
        std::to_string(getNewNumPlayerModeByInt()),
        getNewGoalProperty(),
        std::to_string(getNewGoalPropertyByInt()),
        getNewGoalMoney(),
        std::to_string(getNewGoalMoneyByInt()),
        getCardFadeMode(),
        std::to_string(getCardFadeModeBySecond()),
        getHandCardLimitFlag(),
        getGameMode(),
        doGetName(),
        getJoinIP(),
        std::to_string(getNewWinStatsByDetail(setting)),
        std::to_string(getNewLossStatsByDetail(setting)),
        std::to_string(getNewBestStatsByDetail(setting)),
        std::to_string(getRentRecord()),
        std::to_string(getDealRecord()),
        std::to_string(getSlyRecord()),
        std::to_string(getNoRecord()),
        std::to_string(getBirthdayRecord()),
        std::to_string(getDebtRecord()),
        std::to_string(getHouseRecord()),
        std::to_string(getHotelRecord()),
    };
    constexpr int TUTORIAL_ENTRIES = 6;
    for (int entry = 0; entry < TUTORIAL_ENTRIES; ++entry) {
        values.push_back(std::to_string(getTutorialStatus(entry)));
    }
    return values;
}

/// What the file should hold once the game has turned its sound off or on.
Json expectedTree(std::string_view bytes, bool isMute) {
    // Parsing throws on bytes that are no JSON, and the lookup below throws on a root such as 5 or
    // [1]. A store that keeps either without a damaged file therefore ends the run. A null root
    // turns into an object.
    Json root = fs::exists(damagedFile()) ? Json::object() : Json::parse(bytes);
    Json& gameData = root["gameData"];
    if (!gameData.is_object()) {
        gameData = Json::object();
    }
    // An existing key keeps its place and a new one goes last. That matters, because ordered_json
    // compares keys in their order too.
    gameData["is_mute"] = isMute;
    return root;
}

} // namespace

// Runs once before the first input, so the variable is set before the store is first used.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string name = fs::temp_directory_path() / "dudedi-store-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data())) {
        std::perror("The store's folder cannot be made");
        std::exit(EXIT_FAILURE);
    }
    folder = name;
    setenv(DATA_HOME, folder.c_str(), 1);
    fs::create_directories(storeFile().parent_path());
    // Runs on a normal exit; a broken property aborts, which skips this and leaves the folder
    // behind.
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = bytesOf(data, size);
    // A file left by an earlier input would make expectedTree ignore the present bytes.
    fs::remove(damagedFile());
    writeFile(storeFile(), bytes);

    std::vector<std::string> values = readValues();
    // The opposite of the stored value, so that the call below makes a real change.
    const bool isMute = !DataCenter::getIsMute();
    DataCenter::setIsMute(isMute);
    DataCenter::close();

    const std::string written = readFile(storeFile());
    // Broken text gives a discarded value instead of an exception, and so fails the comparison as
    // a broken property.
    const Json tree = Json::parse(written, nullptr, /*allow_exceptions=*/false);
    requireProperty(tree == expectedTree(bytes, isMute),
                    "a store keeps all its values, known and unknown, when one of them changes");
    // readValues leaves the mute flag out, so it is compared on its own.
    requireProperty(readValues() == values && DataCenter::getIsMute() == isMute,
                    "a store reads back as it was written");

    // What the start of the game and the end of a game change, over whatever the file held.
    DataCenter::migrateData();
    // Read after the migration, so that the counts below belong to the setting that then holds.
    const GameSettingNew setting = DataCenter::getCurrentGameSetting();
    // A count of 41 should become 42, while one at the largest int should stay there instead of
    // overflowing.
    const auto addOne = [](int count) {
        return count == std::numeric_limits<int>::max() ? count : count + 1;
    };
    const int wins = addOne(DataCenter::getNewWinStatsByDetail(setting));
    const int rent = addOne(DataCenter::getRentRecord());
    DataCenter::incrementNewWinStatsByDetail(setting);
    const DataCenter::BestResult best = DataCenter::setNewBestStatsByDetail(setting, 1);
    DataCenter::addRentRecord(1);
    DataCenter::close();
    // The result offered is 1, so a highScore of 7 must leave 7 and one of 0 must leave 1.
    requireProperty(DataCenter::getNewWinStatsByDetail(setting) == wins &&
                        DataCenter::getRentRecord() == rent &&
                        DataCenter::getNewBestStatsByDetail(setting) == std::max(1, best.highScore),
                    "a store keeps what the game has counted");
    // The checks above used the store again, so it is closed before the next input replaces the
    // file.
    DataCenter::close();
    return 0;
}
