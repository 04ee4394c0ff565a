#include "support/RawSocket.h"

#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace dudedi {
namespace {

constexpr const char* LISTENER = "127.0.0.40";
/// The system queues one connection more than a listener's backlog; the next waits in `connect`.
constexpr int NO_BACKLOG = 0;

/// The thread waits inside the system's connect.
bool isConnecting(pid_t thread) {
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long call = -1;
    return file >> call && call == SYS_connect;
}

/// A handler without SA_RESTART, so that the signal makes a waiting call fail with EINTR.
class SignalThatInterrupts {
public:
    SignalThatInterrupts() {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigaction(SIGNAL, &action, &former);
    }
    SignalThatInterrupts(const SignalThatInterrupts&) = delete;
    ~SignalThatInterrupts() { sigaction(SIGNAL, &former, nullptr); }

    static constexpr int SIGNAL = SIGUSR1;

private:
    struct sigaction former {};
};

/// The system drops the first try of the waiting connection, which gets in at its first retry, a second on.
TEST(RawSocket, ConnectsWhenASignalInterruptsTheWait) {
    const SignalThatInterrupts signal;
    RawSocket listener = RawSocket::listen(LISTENER, NO_BACKLOG);
    const RawSocket queued = RawSocket::connect("127.0.0.41", LISTENER);
    const pid_t connecting = static_cast<pid_t>(syscall(SYS_gettid));
    const pthread_t connectingThread = pthread_self();
    std::atomic<bool> hasConnected = false;
    std::atomic<bool> wasInterrupted = false;
    std::jthread interrupter([&] {
        while (!hasConnected && !isConnecting(connecting)) {
            std::this_thread::yield();
        }
        if (!hasConnected) {
            wasInterrupted = true;
            pthread_kill(connectingThread, SignalThatInterrupts::SIGNAL);
        }
        listener.accept(); // room in the queue for the waiting connection, when it tries again
    });
    EXPECT_NO_THROW(RawSocket::connect("127.0.0.42", LISTENER));
    hasConnected = true;
    interrupter.join();
    EXPECT_TRUE(wasInterrupted);
}

} // namespace
} // namespace dudedi
