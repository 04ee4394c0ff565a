/*
 * Points the process-wide XDG_DATA_HOME at a new folder on construction and puts the former value
 * back on destruction, so objects whose lives overlap must end in reverse order.
 */
#pragma once

#include "Rules/Settings/DataCenter.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace dudedi {

/// While it lives, the local store lies in a fresh, empty folder. `DataCenter::close()` is a restart.
class TemporaryStore {
public:
    TemporaryStore() {
        DataCenter::close();
        if (const char* value = std::getenv(DATA_HOME)) {
            // Copied, since the setenv below may invalidate the pointer from getenv.
            formerDataHome = value;
        }
        setenv(DATA_HOME, folder.c_str(), 1);
    }

    ~TemporaryStore() {
        DataCenter::close();
        if (formerDataHome) {
            setenv(DATA_HOME, formerDataHome->c_str(), 1);
        } else {
            unsetenv(DATA_HOME);
        }
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

    /// Where the store's file lies once it is written.
    std::filesystem::path file() const { return folder / "DudediCardGame" / "game_data.json"; }

private:
    static constexpr const char* DATA_HOME = "XDG_DATA_HOME";

    static std::filesystem::path makeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "dudedi-store-XXXXXX";
        // Overwrites the six X in place, so `name` then holds the real folder.
        if (mkdtemp(name.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), name);
        }
        return name;
    }

    // Made before the constructor's body runs: if this throws, the environment is still unchanged.
    std::filesystem::path folder = makeFolder();
    std::optional<std::string> formerDataHome;
};

} // namespace dudedi
