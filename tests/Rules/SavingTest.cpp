// The store's file when the disk is full, or the program is killed.

#include "Rules/Settings/Chance.h"
#include "support/Environment.h"
#include "support/TemporaryStore.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>

namespace dudedi {
namespace {

constexpr int DEFAULT_KILL_ROUNDS = 20;
constexpr int LONGEST_WAIT_MICROSECONDS = 10000;
// Twice the limit that FullDisk sets, so a store with this name cannot be written there.
const std::string LONG_NAME(20000, 'x');

/// While it lives no file can grow large, as on a disk that is nearly full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &formerLimit);
        // Only the soft limit drops. The hard limit stays, as an ordinary process could not raise
        // it again afterwards.
        const rlimit limit{LONG_NAME.size() / 2, formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &formerLimit);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    rlimit formerLimit{};
    // Going over the limit normally kills the process by this signal. When it is ignored, the
    // write fails with an error instead. Members are initialised before the constructor's body, so
    // this is in force before the limit drops.
    void (*formerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

std::string readText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// Gives the number of lines that this prints.
long flushOnFullDisk() {
    const FullDisk fullDisk;
    testing::internal::CaptureStderr();
    DataCenter::flush();
    // The second flush must stay silent, since nothing has changed after the failure.
    DataCenter::flush();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

[[noreturn]] void saveForever(std::atomic<int>& lastSaved) {
    while (true) {
        DataCenter::addRentRecord(1);
        DataCenter::flush();
        // Set only after the flush, so the file may be one ahead of this number but never behind
        // it.
        lastSaved = DataCenter::getRentRecord();
    }
}

void killWhileSaving(std::atomic<int>& lastSaved) {
    const pid_t child = fork();
    // A failed fork gives -1, and kill() with -1 would signal every process it may reach.
    ASSERT_GE(child, 0);
    if (child == 0) {
        saveForever(lastSaved);
    }
    // The random wait lets the kill fall at different points of a save.
    usleep(Chance::index(LONGEST_WAIT_MICROSECONDS));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(Saving, AFailedWriteKeepsTheOldFileAndIsTriedAgainAtTheNextChangeAndAtExit) {
    const TemporaryStore store;
    DataCenter::setIsMute(true);
    DataCenter::flush();
    const std::string oldText = readText(store.file());

    DataCenter::setLANPlayerName(LONG_NAME);
    EXPECT_EQ(flushOnFullDisk(), 1);
    // Sound is already muted, so this is no change and brings no new attempt. The next call does
    // change the value.
    DataCenter::setIsMute(true);
    EXPECT_EQ(flushOnFullDisk(), 0);
    DataCenter::setIsMute(false);
    EXPECT_EQ(flushOnFullDisk(), 1);
    EXPECT_EQ(readText(store.file()), oldText);

    // The limit is lifted by now, so closing can write what failed before.
    DataCenter::close();
    EXPECT_EQ(DataCenter::doGetName(), LONG_NAME);
}

TEST(Saving, AKilledProgramLeavesTheOldStoreOrTheNew) {
    const TemporaryStore store;
    DataCenter::setLANPlayerName(LONG_NAME);
    // Nothing is pending or loaded at the fork, so each child starts from the file.
    DataCenter::close();
    // Ordinary memory is copied by a fork. Only a shared mapping lets the parent see the child's
    // number.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& lastSaved = *new (shared) std::atomic<int>(0);

    const int rounds = sizeFromEnvironment("KILLS", DEFAULT_KILL_ROUNDS);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        killWhileSaving(lastSaved);
        EXPECT_TRUE(DataCenter::doGetName() == LONG_NAME);
        EXPECT_THAT(DataCenter::getRentRecord() - lastSaved, testing::AnyOf(0, 1));
        // Without this, a file that is one ahead would add its lead to the next round's and could
        // reach 2.
        lastSaved = DataCenter::getRentRecord();
        DataCenter::close();
    }
    RecordProperty("saves", lastSaved);
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace dudedi
