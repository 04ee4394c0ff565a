#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dudedi {

/// A plain TCP socket on the port of the tests' rooms (`testPort`), which shares no code with the game's own.
/// On loopback what one end writes is there for the other at once, so a test need never wait in real time.
class RawSocket {
public:
    /// Both throw std::system_error when they fail.
    static RawSocket listen(const std::string& address, int backlog = 8);
    static RawSocket connect(const std::string& from, const std::string& to);

    RawSocket(RawSocket&& other) noexcept;
    RawSocket& operator=(RawSocket&& other) noexcept;
    ~RawSocket() { close(); }

    /// Nothing when no connection waits.
    std::optional<RawSocket> accept();
    std::string peerAddress() const;

    /// Gives the number of bytes that the system took.
    std::size_t write(std::string_view bytes);
    /// All that has arrived.
    std::string read();
    /// A read has met the end of the connection.
    bool hasEnded() const { return isAtEnd; }

    void close();
    /// Ends the connection as a crash with unread data does.
    void reset();

private:
    explicit RawSocket(int descriptor);

    int descriptor;
    bool isAtEnd = false;
};

} // namespace dudedi
