#!/usr/bin/env python3
"""Picks a small corpus from a libFuzzer merge control file: greedily, the input that reaches the most edges
that no input picked so far reaches, the smaller of two alike, until no input adds an edge or LIMIT are
picked. The first few inputs reach most of what all reach: the rest is found again in seconds.

    python3 fuzz/minimise.py CONTROL_FILE OUTPUT [LIMIT]
"""
import shutil
import sys
from pathlib import Path


def read_control(path):
    lines = Path(path).read_text().splitlines()
    count = int(lines[0])
    files = lines[2:2 + count]
    edges = {}
    for line in lines[2 + count:]:
        if line.startswith("COV "):
            index, *pcs = line.split()[1:]
            edges[int(index)] = set(pcs)
    return files, edges


LIMIT = 40


def pick(files, edges, limit):
    reached = set()
    picked = []
    left = {index: pcs for index, pcs in edges.items() if pcs}
    while left and len(picked) < limit:
        best = max(left, key=lambda index: (len(left[index] - reached), -Path(files[index]).stat().st_size))
        new = left.pop(best) - reached
        if not new:
            break
        reached |= new
        picked.append(files[best])
        left = {index: pcs for index, pcs in left.items() if pcs - reached}
    return picked, len(reached)


def main():
    files, edges = read_control(sys.argv[1])
    picked, reached = pick(files, edges, int(sys.argv[3]) if len(sys.argv) > 3 else LIMIT)
    output = Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    for name in picked:
        shutil.copy(name, output / Path(name).name)
    print(f"{len(picked)} inputs reach {reached} of the {len(set().union(*edges.values()))} edges")


if __name__ == "__main__":
    main()
