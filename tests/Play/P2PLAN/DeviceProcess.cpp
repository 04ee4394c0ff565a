/*
 * Forks a child for each device and steers it over a pair of connected sockets. `run` sends the
 * address of a task and its argument as JSON; `serve` in the child reads the order, `perform`
 * carries it out on the child's Device, and the answer holds either a result or a failure. Each
 * order gets one answer before the next is read, so parent and child take turns.
 */
#include "Play/P2PLAN/DeviceProcess.h"

#include "Engine/Platform/NetworkInterfaces.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace dudedi {
namespace {

using nlohmann::json;

void sendPacket(int channel, const json& packet) {
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on them.
    const std::string text = packet.dump(-1, ' ', false, json::error_handler_t::replace);
    // MSG_NOSIGNAL keeps a vanished peer from ending this process with SIGPIPE.
    send(channel, text.data(), text.size(), MSG_NOSIGNAL);
}

/// Null when the other end has gone.
json receivePacket(int channel) {
    // One receive takes one whole packet, which must fit in here: SOCK_SEQPACKET discards the rest
    // of a longer one.
    static std::array<char, 64 * 1024> buffer;
    const ssize_t size = recv(channel, buffer.data(), buffer.size(), 0);
    return size > 0 ? json::parse(buffer.data(), buffer.data() + size) : json();
}

json perform(Device& device, const json& order) {
    try {
        const auto task = reinterpret_cast<DeviceProcess::Task>(order.at("task").get<std::uintptr_t>());
        const json result = task(device, order.at("argument"));
        // A failed expectation stays on record in the child, so later orders to it report failure
        // too.
        return testing::Test::HasFailure() ? json{{"failure", "see above"}} : json{{"result", result}};
    } catch (const std::exception& failure) {
        return {{"failure", failure.what()}};
    }
}

void serve(int channel) {
    Device device;
    for (json order; !(order = receivePacket(channel)).is_null();) {
        sendPacket(channel, perform(device, order));
    }
}

} // namespace

DeviceProcess::DeviceProcess(const std::string& address)
    : scratchFolder(std::filesystem::temp_directory_path() /
                    ("dudedi-device-" + std::to_string(getpid()) + "-" + address)) {
    std::filesystem::create_directories(scratchFolder);
    std::array<int, 2> ends;
    // Output still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0 || (process = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "no process for " + address);
    }
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        setenv("TMPDIR", scratchFolder.c_str(), 1); // a device that is killed cannot tidy up itself
        NetworkInterfaces::pinAddress(address);
        serve(ends[1]);
        std::exit(EXIT_SUCCESS);
    }
    // Once the parent gives up its copy of the child's end, the death of the child can show as an
    // end of the stream.
    close(ends[1]);
    channel = ends[0];
}

DeviceProcess::~DeviceProcess() {
    // Devices forked later inherit this descriptor, so closing it here would not end the
    // connection; shutdown does, whoever holds a copy.
    shutdown(channel, SHUT_RDWR);
    close(channel);
    if (int status = 0; process != 0 && waitpid(process, &status, 0) == process) {
        EXPECT_EQ(status, 0) << "a device did not exit cleanly";
    }
    std::filesystem::remove_all(scratchFolder);
}

json DeviceProcess::run(Task task, const json& argument) {
    sendPacket(channel, {{"task", reinterpret_cast<std::uintptr_t>(task)}, {"argument", argument}});
    const json reply = receivePacket(channel);
    // A child that died leaves a null reply, which has no result either and so throws as well.
    if (!reply.contains("result")) {
        throw std::runtime_error(scratchFolder.filename().string() + " failed: " + reply.dump());
    }
    return reply["result"];
}

json DeviceProcess::run(Task task) {
    return run(task, nullptr);
}

void DeviceProcess::kill() {
    ::kill(process, SIGKILL);
    // Zero tells the destructor that the child has already been waited for.
    waitpid(std::exchange(process, 0), nullptr, 0);
}

} // namespace dudedi
