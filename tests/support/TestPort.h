#pragma once

#include <cstdint>

namespace dudedi {

/// The port that this test process's rooms and raw sockets use in place of the game's. Each process that
/// can open a room chooses one as it starts and moves its rooms there: a port on which no program listens,
/// held against the machine's other test processes until this one ends. So test runs go on beside a game
/// that hosts a room and beside each other, and still over real sockets. A forked device shares its
/// parent's port.
std::uint16_t testPort();

} // namespace dudedi
