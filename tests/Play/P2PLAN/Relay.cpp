/*
 * Passes bytes between each guest and the host in order, but cut up, merged and late. Each advance
 * moves the relay's own clock, accepts new guests, and then for both directions of every
 * connection reads what has come, queues it in pieces with due times and writes what is due. The
 * clock moves only by the seconds it is given, so delays are in game time.
 */
#include "Play/P2PLAN/Relay.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dudedi {

Relay::Relay(const std::string& address, std::string hostAddress, std::uint64_t seed)
    : listener(RawSocket::listen(address)), hostAddress(std::move(hostAddress)), seed(seed),
      captureFolder(std::getenv(CAPTURE_FOLDER)), random(seed) {}

Relay::~Relay() {
    if (captureFolder) {
        writeCapture();
    }
}

void Relay::writeCapture() const {
    const std::filesystem::path folder(captureFolder);
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const Connection& connection : connections) {
        const std::string name = std::to_string(seed) + "-" + std::to_string(++number);
        std::ofstream(folder / (name + "-to-host"), std::ios::binary) << connection.toHost.sent;
        std::ofstream(folder / (name + "-to-guest"), std::ios::binary) << connection.toGuest.sent;
    }
}

void Relay::advance(double seconds) {
    now += seconds;
    while (std::optional<RawSocket> guest = listener.accept()) {
        // Connects from the guest's own address, so that the host sees the guest and not the relay
        // as its peer.
        RawSocket host = RawSocket::connect(guest->peerAddress(), hostAddress);
        connections.emplace_back(std::move(*guest), std::move(host));
    }
    for (Connection& connection : connections) {
        for (Stream* stream : {&connection.toHost, &connection.toGuest}) {
            takeIn(*stream);
            passOn(*stream);
        }
    }
}

void Relay::takeIn(Stream& stream) {
    std::string bytes = stream.from.read();
    // The tap gets the bytes before they are cut up.
    stream.tap.feed(bytes);
    if (captureFolder) {
        stream.sent += bytes;
    }
    while (!bytes.empty()) {
        // Takes all that is left or a random part of at least one byte, so the loop always comes
        // to an end.
        const std::size_t size = random() % 2 ? bytes.size() : 1 + random() % bytes.size();
        const double delay =
            random() % 2 ? 0 : std::uniform_real_distribution(0.0, LONGEST_DELAY_SECONDS)(random);
        stream.underWay.push_back({now + delay, bytes.substr(0, size)});
        bytes.erase(0, size);
    }
}

void Relay::passOn(Stream& stream) {
    std::string due;
    // Stops at the first piece that is not due, even if later ones are, which keeps the order.
    // With pieces due at 1.15 and 1.05, nothing goes out at 1.1 and both go at 1.2, merged into
    // one write.
    for (; !stream.underWay.empty() && stream.underWay.front().dueAt <= now; stream.underWay.pop_front()) {
        due += stream.underWay.front().bytes;
    }
    if (!due.empty()) {
        stream.to.write(due);
    }
    // The end is passed on only when the queue is empty, or the last bytes would be lost.
    if (stream.from.hasEnded() && stream.underWay.empty()) {
        stream.to.close();
    }
}

} // namespace dudedi
