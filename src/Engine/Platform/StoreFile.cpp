/*
 * Reads, sets aside and replaces one text file in the user's data folder, which is looked up again
 * at each call. Saving fills a temporary file, flushes it and renames it over the old one, under a
 * lock on the folder. Failed system calls travel as std::system_error up to `write`, which turns
 * them into a printed line and false.
 */
#include "Engine/Platform/StoreFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace dudedi::StoreFile {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER_NAME = "DudediCardGame";
constexpr const char* FILE_NAME = "game_data.json";
// It lies in the same folder as the real file, because a rename replaces in one step only within
// one file system.
constexpr const char* TEMPORARY_NAME = "game_data.json.tmp";
constexpr const char* DAMAGED_NAME = "game_data.json.damaged";
constexpr mode_t FILE_PERMISSIONS = 0644;

/// Passes on the result of a system call, or throws its failure.
template <class Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

// Owns a descriptor for the length of a scope. When opening fails the constructor throws, so the
// destructor never sees a negative descriptor. Copying is ruled out, since two owners would close
// it twice.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor(checked(open(path.c_str(), flags | O_CLOEXEC, FILE_PERMISSIONS))) {}
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

/// Creates the folder when it is missing; nothing when that fails.
std::optional<fs::path> findFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", FOLDER_NAME), SDL_free);
    if (!path) {
        return std::nullopt;
    }
    return fs::path(path.get());
}

void writeToDisk(const fs::path& path, std::string_view text) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        // The system may take only part of the text: if it takes 3000 of 5000 bytes, the loop goes
        // on with the last 2000.
        text.remove_prefix(checked(::write(file.descriptor, text.data(), text.size())));
    }
    // The text must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    checked(fsync(file.descriptor));
}

void replaceFile(const fs::path& folder, std::string_view text) {
    // Two running games share the temporary file, so they take turns. Not every file system can lock or
    // flush a folder, and the save goes ahead without either.
    const OpenFile openFolder(folder, O_RDONLY | O_DIRECTORY);
    // Waits until the other game is done. Closing the folder at the end of the scope, also on an
    // exception, gives the lock back.
    flock(openFolder.descriptor, LOCK_EX);
    writeToDisk(folder / TEMPORARY_NAME, text);
    checked(std::rename((folder / TEMPORARY_NAME).c_str(), (folder / FILE_NAME).c_str()));
    fsync(openFolder.descriptor);
}

void reportFailure(const char* reason) {
    std::fprintf(stderr, "Could not save %s: %s\n", FILE_NAME, reason);
}

} // namespace

std::optional<std::string> read() {
    const auto folder = findFolder();
    std::error_code ignored;
    if (!folder || !fs::exists(*folder / FILE_NAME, ignored)) {
        return std::nullopt;
    }
    // No lock is needed to read, since the rename swaps whole files.
    std::ostringstream text;
    text << std::ifstream(*folder / FILE_NAME, std::ios::binary).rdbuf();
    return text.str();
}

void keepAsDamaged() {
    if (const auto folder = findFolder()) {
        std::error_code ignored;
        fs::rename(*folder / FILE_NAME, *folder / DAMAGED_NAME, ignored);
    }
}

bool write(std::string_view text) {
    const auto folder = findFolder();
    if (!folder) {
        reportFailure(SDL_GetError());
        return false;
    }
    try {
        replaceFile(*folder, text);
        return true;
    } catch (const std::system_error& failure) {
        reportFailure(failure.what());
        return false;
    }
}

} // namespace dudedi::StoreFile
