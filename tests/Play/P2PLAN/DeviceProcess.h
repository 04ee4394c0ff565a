#pragma once

#include "Play/GameTablesPlay/GameTable.h"
#include "support/Driver.h"
#include "support/SeededPlayer.h"

#include <nlohmann/json_fwd.hpp>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dudedi {

/// What lives in a device's process.
struct Device {
    Driver driver;
    std::optional<SeededPlayer> player;
    std::vector<Card> cardsSetAside;
    /// The table whose end is being listened for, and what was on the device at that end, as JSON.
    Ref<GameTable> watchedTable;
    std::string ending;
};

/// The real game in a process of its own, since a device's state is process-wide. It does nothing but
/// what `run` tells it, so several of them keep in step and a seed repeats their game.
class DeviceProcess {
public:
    /// The process is a fork of this one, so a plain function is the same there.
    using Task = nlohmann::json (*)(Device&, const nlohmann::json& argument);

    /// Fork before opening any socket that the device is not to hold open.
    explicit DeviceProcess(const std::string& address);
    DeviceProcess(const DeviceProcess&) = delete;
    ~DeviceProcess();

    /// Throws when the task throws, fails an expectation or takes the process down.
    nlohmann::json run(Task task, const nlohmann::json& argument);
    nlohmann::json run(Task task);
    void kill();

private:
    int channel;
    pid_t process;
    std::filesystem::path scratchFolder;
};

} // namespace dudedi
