"""Prints how light and fast the game is, each figure next to its goal. All is drawn in software. What can
be seen from outside is measured on the real executable; the rest comes from the C++ benchmarks."""

import json
import math
import re
import subprocess
import time
from pathlib import Path
from statistics import median

from desktop import BUILD, PLAY_BUTTON, Box, Desktop, Picture, wait_until

GAME = BUILD / "dudedi"
BARE_WINDOW = BUILD / "benchmarks" / "BareWindow"
BENCHMARKS = BUILD / "benchmarks" / "benchmarks"

STARTS = 11
TAPS = 21
IDLE_SECONDS = 10
FRAME_MS = 1000 / 60
GLANCE_SECONDS = 0.0005

LAST_PIXEL = 639, 959
END_OF_LOADING_BAR = 578, 525
NETWORK_BUTTON = Picture("small-btn-mmo-lan", Box(520, 50, 95, 95))
CREATE_ROOM_BUTTON = 70, 545
FIRST_SEAT_IN_LOBBY = Picture("p1-target-label", Box(20, 230, 60, 60))

# A host needs an address. This runs a command on a network of its own, whose one cable leads nowhere.
ON_OWN_NETWORK = ["unshare", "--map-root-user", "--net", "sh", "-ec", """
    PATH=$PATH:/usr/sbin:/sbin
    ip link add name lan type veth peer name nowhere
    ip address add 192.0.2.1/24 dev lan
    ip link set lan up
    ip link set nowhere up
    exec "$0"
"""]


def report(figure, measured, goal, remark=""):
    print(f"{figure:<36}{measured:>12}   {goal:<17}{remark}".rstrip(), flush=True)


def milliseconds_until(start, what, is_so):
    wait_until(what, is_so, GLANCE_SECONDS)
    return 1000 * (time.perf_counter() - start)


def time_start(desktop, program, *stages):
    """The milliseconds from the program's start to each of the stages, which are tests of the screen."""
    wait_until("an empty screen", lambda: not has_window(desktop))
    start = time.perf_counter()
    with desktop.run(program):
        return [milliseconds_until(start, "the start", lambda: stage(desktop)) for stage in stages]


def has_window(desktop):
    return desktop.colour_at(*LAST_PIXEL) != (0, 0, 0)


def has_loaded(desktop):
    return desktop.is_gold_at(*END_OF_LOADING_BAR)


def report_start(desktop):
    runs = [time_start(desktop, BARE_WINDOW, has_window) + time_start(desktop, GAME, has_window, has_loaded)
            for _ in range(STARTS)]
    bare, window, loaded = map(median, zip(*runs))
    report("start to the window on screen", f"{window:.0f} ms", "about 190 ms", f"a bare SDL program: {bare:.0f} ms")
    report("start to all assets loaded", f"{loaded:.0f} ms", "500 ms")


def pss_mib(process):
    totals = Path(f"/proc/{process.pid}/smaps_rollup").read_text()
    return int(re.search(r"^Pss: +(\d+) kB", totals, re.MULTILINE)[1]) / 1024


def idle_cpu_percent(process):
    clock = ~process.pid << 3 | 2  # Linux's clock of the processor time that a whole process has used
    before = time.clock_gettime(clock)
    time.sleep(IDLE_SECONDS)
    return 100 * (time.clock_gettime(clock) - before) / IDLE_SECONDS


def time_tap(desktop):
    """From pressing Play to its pressed look on the screen. The finger then slides off, to start nothing."""
    box = Box(*PLAY_BUTTON.box.centre(), 100, 10)
    at_rest = desktop.grab(box)
    desktop.move_to(box.x, box.y)
    start = time.perf_counter()
    desktop.set_button(True)
    milliseconds = milliseconds_until(start, "the pressed button", lambda: desktop.grab(box) != at_rest)
    desktop.move_to(*LAST_PIXEL)
    desktop.set_button(False)
    wait_until("the released button", lambda: desktop.grab(box) == at_rest)
    time.sleep(0.1)
    return milliseconds


def report_welcome_page(desktop):
    with desktop.run(GAME) as game:
        desktop.wait_for(PLAY_BUTTON)
        report("memory (PSS) on the welcome page", f"{pss_mib(game):.1f} MiB", "60 MiB")
        report("CPU on the welcome page", f"{idle_cpu_percent(game):.2f} %", "0.5 % of a core")
        tap = median(time_tap(desktop) for _ in range(TAPS))
        report("frames from a tap to its picture", math.ceil(tap / FRAME_MS), "1",
               f"{tap:.1f} ms; a frame lasts {FRAME_MS:.1f} ms")


def report_lobby(desktop):
    with desktop.run(*ON_OWN_NETWORK, GAME) as game:
        desktop.click_picture(NETWORK_BUTTON)
        wait_until("the network menu", lambda: desktop.is_gold_at(*CREATE_ROOM_BUTTON))
        desktop.click(*CREATE_ROOM_BUTTON)
        desktop.wait_for(FIRST_SEAT_IN_LOBBY)
        report("CPU in a host's lobby", f"{idle_cpu_percent(game):.2f} %", "0.5 % of a core")


def counters_of(benchmark):
    output = subprocess.check_output([BENCHMARKS, f"--benchmark_filter={benchmark}", "--benchmark_format=json"])
    return json.loads(output)["benchmarks"][0]


def report_frame():
    frame = counters_of("CrowdedFrame")
    report("a crowded frame over a bare loop's", f"{frame['game_ms'] / frame['bare_ms']:.2f} times", "2 times",
           f"{frame['game_ms']:.2f} and {frame['bare_ms']:.2f} ms for {frame['quads']:.0f} quads")


def report_many_games():
    memory = counters_of("MemoryOverManyGames")
    early, late = memory["MiB_after_10"], memory["MiB_after_200"]
    report("memory from game 10 to game 200", f"{late - early:+.1f} MiB", "within 2 MiB",
           f"{early:.1f}, then {late:.1f} MiB resident")


def main():
    report("figure", "measured", "goal")
    with Desktop() as desktop:
        report_start(desktop)
        report_welcome_page(desktop)
        report_lobby(desktop)
    report_frame()
    report_many_games()
    print(flush=True)
    subprocess.run([BENCHMARKS, "--benchmark_filter=-CrowdedFrame|MemoryOverManyGames"], check=True)


if __name__ == "__main__":
    main()
