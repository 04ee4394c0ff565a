#!/usr/bin/env python3
"""Writes seeds for the fuzz targets, one folder for each: examples of every form, and the traffic of real
games. "fuzz.sh --merge CAPTURE" makes them and merges them into the corpora.

    python3 fuzz/seeds.py OUTPUT [CAPTURE]

where CAPTURE is the folder that the relayed games of the tests fill while DUDEDI_CAPTURE_TRAFFIC names it.
"""
import hashlib
import json
import sys
import zlib
from pathlib import Path

SEEDS = Path()
MAX_BLOCK_BYTES = 64 * 1024
# The size that libFuzzer starts from; longer seeds make every input long.
SEED_BYTES = 4000

MOVE_KEYS = ["gameMoveType", "gameMoveCards", "fromPlayer", "toTargetPlayer", "intRentAmt", "strPassCards",
             "strSlyTargetCardGroup", "strSlyTargetCardName", "strForcedTargetCardGroup",
             "strForcedTargetCardName", "strForcedAttackerCardGroup", "strForcedAttackerCardName",
             "strDealTargetGroupName", "intActionRepeat", "intTotalCenterCardLeft", "strCashOnTableOfFromPlayer",
             "strPropertyOnTableOfFromPlayer", "strCashOnTableOfToPlayer", "strPropertyOnTableOfToPlayer",
             "strWinnerPlayer"]


def fresh_move(**fields):
    move = {key: "" for key in MOVE_KEYS}
    move.update(gameMoveCards=[], intRentAmt=0, intActionRepeat=0, intTotalCenterCardLeft=0)
    move.update(fields)
    return json.dumps(move, separators=(",", ":"))


EXAMPLE_MOVES = [
    fresh_move(),
    "{}",
    '{"gameMoveType":null,"gameMoveCards":null,"intRentAmt":null,"fromPlayer":null}',
    '{"gameMoveType":"ASK_RENT","fromPlayer":"P1","toTargetPlayer":"P2","intRentAmt":2.7,'
    '"gameMoveCards":["ACTION_RENT_BLUE_GREEN","ACTION_DOUBLE_RENT","ACTION_DOUBLE_RENT"]}',
    fresh_move(gameMoveType="ASK_SLY", fromPlayer="P1", toTargetPlayer="P3", gameMoveCards=["ACTION_REQUEST_SLY"],
               strSlyTargetCardGroup="PROPERTY_BLUE", strSlyTargetCardName="PROPERTY_BLUE"),
    fresh_move(gameMoveType="NO_FORCED", fromPlayer="P2", toTargetPlayer="P1", gameMoveCards=["ACTION_NO"],
               strForcedTargetCardGroup="PROPERTY_RED", strForcedTargetCardName="PROPERTY_RED",
               strForcedAttackerCardGroup="PROPERTY_BROWN", strForcedAttackerCardName="PROPERTY_BROWN"),
    fresh_move(gameMoveType="ASK_DEAL", fromPlayer="P1", toTargetPlayer="P2", intActionRepeat=1,
               strDealTargetGroupName="PROPERTY_GREEN"),
    fresh_move(gameMoveType="PAY_RENT", fromPlayer="P1", toTargetPlayer="P2", gameMoveCards=["CASH_5M"],
               strCashOnTableOfFromPlayer="CASH_5M@ACTION_PASS",
               strPropertyOnTableOfToPlayer="PROPERTY_BLUE#PROPERTY_BLUE@PROPERTY_WILD_ALL$PROPERTY_RED#PROPERTY_RED"),
    fresh_move(gameMoveType="FIRST_TAP", fromPlayer="P2", strPassCards="CASH_1M@PROPERTY_RED"),
    fresh_move(gameMoveType="CARD_FINISH_END", fromPlayer="P3", strWinnerPlayer=""),
    "ACK_PAY_MONEY",
    "NotNullifyNo",
    "[" * 40,
]

EXAMPLE_TABLES = [
    "P1:YourName:0:5:::&P2:Crow:1:5:::",
    "P1:Sun:0:-1:CASH_5M@CASH_1M@ACTION_PASS:PROPERTY_BLUE#PROPERTY_BLUE@PROPERTY_BLUE$PROPERTY_GREEN#"
    "PROPERTY_GREEN@PROPERTY_BLUE_GREEN:&P2:Crow:1:5:::&P3:Dove:2:7::PROPERTY_WILD_ALL#PROPERTY_WILD_ALL:",
    "CASH_5M@ACTION_PASS|PROPERTY_BLUE#PROPERTY_BLUE@PROPERTY_WILD_ALL$PROPERTY_RED#PROPERTY_RED",
    "ACTION_HOUSE@CASH_1M|PROPERTY_BLUE_GREEN#PROPERTY_BLUE_GREEN",
    "|",
]

EXAMPLE_ENVELOPES = [
    "cc-192.168.1.7-c1-Crow",
    "ss-192.168.1.2-s4-",
    "ss-192.168.1.2-s11-3|2",
    "ss-192.168.1.2-s5-CASH_1M@PROPERTY_RED@ACTION_PASS@CASH_2M@ACTION_NO",
    "ss-192.168.1.2-s3-2|1|0|3|P1:Sun:0:-1:::&P2:Crow:1:5:::|ASSIGN_MOVE",
    "cc-192.168.1.7-c3-2|1|1|" + fresh_move(gameMoveType="SECOND_TAP", fromPlayer="P2"),
    "cc-192.168.1.7-c3-2|1|1|ACK_PAY_MONEY",
    "cc-192.168.1.7-c6-who-",
    "xx-1.2.3.4-s3-",
    "ss-1.2.3.4-s99-",
]

# A store with every key, one with unknown keys and an old layout, one nested too deep and one deep.
EXAMPLE_STORES = [
    json.dumps({"gameData": {
        "new_difficulty": "HARD", "new_num_player_mode": "MODE_4P", "new_goal": "MODE_5_SETS",
        "new_goal_money": "MODE_GOAL_50M", "new_card_fade": "MODE_CARD_FADE_SLOW",
        "new_hand_card_limit": "MODE_HAND_CARD_LIMIT_NO", "game_mode": "MODE_MONEY", "is_mute": True,
        "game_tutorial": {"0": True, "5": True}, "player_name": "Crow", "LAN_JOIN_IP": "192.168.1.2",
        "new_rent_record": 12, "new_deal_record": 1, "new_sly_record": 2, "new_no_record": 3,
        "new_birthday_record": 4, "new_debt_record": 5, "new_house_record": 6, "new_hotel_record": 7,
        "MODE_MONEY": {"new_win_stats": {"HARD-MODE_4P-MODE_GOAL_50M": 3},
                       "new_best_stats": {"HARD-MODE_4P-MODE_GOAL_50M": 9}}}}, indent=2),
    json.dumps({"gameData": {"new_win_stats": {"EASY-MODE_2P-MODE_3_SETS": 2}, "game_tutorial": 3,
                             "later": [1.5, None, "é"], "new_rent_record": 2147483648}, "other": {}}),
    '{"gameData":' * 70 + "{}" + "}" * 70,
    '{"gameData":{"kept":' + "[" * 60 + "]" * 60 + "}}",
    '{"gameData":{"is_mute":"yes","new_goal":7}}',
    "not a store",
]


def blocks_of(data):
    """The envelope texts of a connection's bytes, each with the bytes of its block."""
    while data:
        inflater = zlib.decompressobj()
        text = inflater.decompress(data)
        size = len(data) - len(inflater.unused_data)
        yield text.decode(), data[:size]
        data = inflater.unused_data


def envelopes_of(text):
    return [piece for piece in text.split(";") if piece]


def write(target, content):
    folder = SEEDS / target
    folder.mkdir(parents=True, exist_ok=True)
    data = content.encode() if isinstance(content, str) else content
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def fields_of(envelope):
    origin, _, kind, payload = envelope.split("-", 3)
    return origin, kind, payload


def write_examples():
    for move in EXAMPLE_MOVES:
        write("MoveRecordFuzz", move)
    for table in EXAMPLE_TABLES:
        write("TableFuzz", table)
    for envelope in EXAMPLE_ENVELOPES:
        write("EnvelopeFuzz", envelope)
    for store in EXAMPLE_STORES:
        write("StoreFuzz", store)
    envelopes = [envelope + ";" for envelope in EXAMPLE_ENVELOPES]
    stream = b"".join(zlib.compress(envelope.encode(), 1) for envelope in envelopes)
    write("StreamFuzz", stream)
    damaged = bytearray(stream)
    damaged[len(damaged) // 2] ^= 0x55
    write("StreamFuzz", bytes(damaged))
    write("StreamFuzz", stream[: len(stream) // 3])
    write("StreamFuzz", zlib.compress(b"x" * (MAX_BLOCK_BYTES + 1), 9) + stream)
    write("StreamFuzz", zlib.compress(b"ss-1.2.3.4-s4-;" * 2, 1) + b"noise" + stream)


def write_traffic(folder):
    seen = set()
    for path in sorted(folder.iterdir()):
        to_guest = path.name.endswith("-to-guest")
        blocks = list(blocks_of(path.read_bytes()))
        # The stream itself, a few blocks at a time.
        piece = b""
        for _, block in blocks:
            if len(piece) + len(block) > SEED_BYTES:
                write("StreamFuzz", piece)
                piece = b""
                if len(blocks) > 40:
                    break
            piece += block
        # Each kind of envelope once, and what it carries.
        script = []
        for text, _ in blocks:
            for envelope in envelopes_of(text):
                origin, kind, payload = fields_of(envelope)
                fields = payload.split("|")
                move = json.loads(fields[-1]).get("gameMoveType") if fields[-1].startswith("{") else fields[-1]
                key = (kind, move if kind in ("s3", "c3") else None)
                if key not in seen:
                    seen.add(key)
                    write("EnvelopeFuzz", envelope)
                    if kind in ("s3", "c3") and fields[-1].startswith("{"):
                        write("MoveRecordFuzz", fields[-1])
                    if kind == "s3":
                        write("TableFuzz", fields[4])
                        for seat in fields[4].split("&"):
                            write("TableFuzz", "|".join(seat.split(":")[4:6]))
                script.append(("1" if to_guest else path.name.split("-")[1]) + envelope)
        # The room's side of the conversation, some steps at a time, with time for the animations.
        target = "GuestRoomFuzz" if to_guest else "HostRoomFuzz"
        played = [line for line in script if "-s3-" in line or "-c3-" in line]
        for start in range(0, min(len(played), 60), 12):
            steps = []
            for line in played[start:start + 12]:
                steps += [line, "w15", "t" + str(len(steps) * 7)]
            write(target, "\n".join(steps)[:SEED_BYTES])


def main():
    global SEEDS
    SEEDS = Path(sys.argv[1])
    write_examples()
    if len(sys.argv) > 2:
        write_traffic(Path(sys.argv[2]))


if __name__ == "__main__":
    main()
