#!/usr/bin/env bash
# The network tests beside a game that hosts a room, listening on the game's port on every address, and
# beside a second run of themselves: given the test program, runs its room tests twice at once.
set -euo pipefail
tests=$1
game_port=9950
filter='LanHostRoom.*:LanGuestRoom.*'

ready=$(mktemp -d)
trap 'kill "$listener" 2>/dev/null || true; rm -rf "$ready"' EXIT
# Where a program on the machine holds the port already, that program stands in for the game.
/usr/bin/python3 - "$game_port" "$ready/listening" <<'PYTHON' &
import pathlib, socket, sys, time
room = socket.socket()
try:
    room.bind(("0.0.0.0", int(sys.argv[1])))
    room.listen()
except OSError:
    pass
pathlib.Path(sys.argv[2]).touch()
time.sleep(600)
PYTHON
listener=$!
for _ in $(seq 50); do
    [[ -e $ready/listening ]] && break
    sleep 0.1
done

"$tests" --gtest_filter="$filter" >"$ready/first.log" 2>&1 &
first=$!
"$tests" --gtest_filter="$filter" >"$ready/second.log" 2>&1 && second=0 || second=$?
wait "$first" && first=0 || first=$?
if ((first != 0 || second != 0)); then
    grep -hE '^\[  FAILED  \]|Failure|error' "$ready/first.log" "$ready/second.log" | head -20
    exit 1
fi
echo "both runs passed beside a listener on every address of port $game_port"
