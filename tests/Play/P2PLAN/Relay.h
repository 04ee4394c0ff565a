#pragma once

#include "Play/P2PLAN/Transport/Blocks.h"
#include "support/RawSocket.h"

#include <cstdint>
#include <deque>
#include <list>
#include <random>
#include <string>
#include <vector>

namespace dudedi {

/// A bad network between guests and their host: it passes every byte on, in order, but split, merged and
/// late. Guests join its address in place of the host's.
class Relay {
public:
    static constexpr double LONGEST_DELAY_SECONDS = 0.2;

    /// One direction of one guest's connection.
    struct Stream {
        struct Piece {
            double dueAt;
            std::string bytes;
        };

        /// Slips in bytes that the sender never sent, between two of its blocks.
        void inject(std::string bytes) { underWay.push_back({0, std::move(bytes)}); }

        RawSocket& from;
        RawSocket& to;
        std::deque<Piece> underWay;
        /// Every envelope that the sender has sent.
        std::vector<std::string> heard;
        /// Every byte that the sender has sent, when the traffic is captured.
        std::string sent;
        BlockReader tap{{.onBlock = [this](std::string_view text) { heard.emplace_back(text); }}};
    };

    /// Made in place, since its streams point at its sockets.
    struct Connection {
        Connection(RawSocket guest, RawSocket host) : guest(std::move(guest)), host(std::move(host)) {}

        RawSocket guest;
        RawSocket host;
        Stream toHost{guest, host};
        Stream toGuest{host, guest};
    };

    /// The folder named by this variable, if it is set, receives the bytes of each stream when the relay
    /// ends: the seeds of the fuzz targets.
    static constexpr const char* CAPTURE_FOLDER = "DUDEDI_CAPTURE_TRAFFIC";

    Relay(const std::string& address, std::string hostAddress, std::uint64_t seed);
    ~Relay();
    Relay(const Relay&) = delete;

    /// Lets `seconds` of the game's time pass.
    void advance(double seconds);

    std::list<Connection> connections;

private:
    void takeIn(Stream& stream);
    void passOn(Stream& stream);

    void writeCapture() const;

    RawSocket listener;
    std::string hostAddress;
    std::uint64_t seed;
    const char* captureFolder;
    std::mt19937_64 random;
    double now = 0;
};

} // namespace dudedi
