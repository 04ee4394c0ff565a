/*
 * Wraps a POSIX TCP socket for tests that speak to the game's network code from outside. A socket
 * comes from listen, connect or accept, and each object owns one descriptor, which its destructor
 * closes. Setup failures throw, whereas accept, read and write return at once and report through
 * their results.
 */
#include "support/RawSocket.h"

#include "support/TestPort.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace dudedi {
namespace {

int checked(int result, const std::string& what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

/// `call` is bind or connect. A blocking connect that a signal interrupts goes on meanwhile, and to call
/// it again waits for its end; if it has already connected, that call says so.
void callWithAddress(decltype(&::connect) call, int descriptor, const std::string& address,
                     std::uint16_t port) {
    const sockaddr_in end{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}};
    bool wasInterrupted = false;
    int result = 0;
    while ((result = call(descriptor, reinterpret_cast<const sockaddr*>(&end), sizeof end)) < 0 &&
           errno == EINTR) {
        wasInterrupted = true;
    }
    if (!(wasInterrupted && result < 0 && errno == EISCONN)) {
        checked(result, address);
    }
}

template <class Value>
void setOption(int descriptor, int level, int option, Value value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

} // namespace

// The check comes before the member is set, so a failed socket call throws and leaves nothing to
// close. TCP_NODELAY sends small writes at once instead of gathering them.
RawSocket::RawSocket(int descriptor) : descriptor(checked(descriptor, "socket")) {
    setOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
}

// The source is left with -1, which makes its destructor's close do nothing; otherwise both
// objects would close the same descriptor.
RawSocket::RawSocket(RawSocket&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), isAtEnd(other.isAtEnd) {}

// The old descriptor moves into `other` and is closed when that object ends.
RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    std::swap(isAtEnd, other.isAtEnd);
    return *this;
}

RawSocket RawSocket::listen(const std::string& address, int backlog) {
    // SOCK_NONBLOCK lets accept return at once when nobody is waiting.
    RawSocket made(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    // Allows the fixed port to be bound again while connections of an earlier test are still in
    // TIME_WAIT.
    setOption(made.descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    callWithAddress(::bind, made.descriptor, address, testPort());
    checked(::listen(made.descriptor, backlog), "listen");
    return made;
}

RawSocket RawSocket::connect(const std::string& from, const std::string& to) {
    RawSocket made(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 leaves the choice of the local port to the system; only the address is fixed, so a
    // test can appear as several machines.
    callWithAddress(::bind, made.descriptor, from, 0);
    callWithAddress(::connect, made.descriptor, to, testPort());
    return made;
}

std::optional<RawSocket> RawSocket::accept() {
    const int accepted = ::accept(descriptor, nullptr, nullptr);
    return accepted < 0 ? std::nullopt : std::optional(RawSocket(accepted));
}

std::string RawSocket::peerAddress() const {
    sockaddr_in end{};
    socklen_t size = sizeof end;
    checked(getpeername(descriptor, reinterpret_cast<sockaddr*>(&end), &size), "getpeername");
    return inet_ntoa(end.sin_addr);
}

std::size_t RawSocket::write(std::string_view bytes) {
    // An error gives 0 bytes, and a full buffer may give fewer than were asked for. MSG_NOSIGNAL
    // prevents a SIGPIPE from ending the test program when the peer has gone.
    return std::max<ssize_t>(0, send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL));
}

std::string RawSocket::read() {
    std::string bytes;
    std::array<char, 4096> buffer;
    ssize_t count = 0;
    while ((count = recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
        bytes.append(buffer.data(), count);
    }
    // The count is tested before errno, because an orderly end gives 0 and sets no errno. EAGAIN
    // only means that nothing more has arrived; a reset connection counts as ended. Once set, the
    // flag stays.
    isAtEnd = isAtEnd || count == 0 || errno != EAGAIN;
    return bytes;
}

void RawSocket::close() {
    if (descriptor >= 0) {
        ::close(std::exchange(descriptor, -1));
    }
}

void RawSocket::reset() {
    // With a linger time of 0, close discards unsent data and sends a reset instead of the normal
    // end.
    setOption(descriptor, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    close();
}

} // namespace dudedi
