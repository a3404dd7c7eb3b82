#!/usr/bin/env python3
"""Times whole runs of talv-host against a bare SAX2 parse of the same text, and against each other.

Usage: ratios.py BIN_FOLDER [--extremes]
"""

import os
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

BIN = Path(sys.argv[1])
MB = 1e6


@dataclass
class Run:
    seconds: float
    peak_bytes: int
    last_line: str


def run(command):
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors)
        usage = os.wait4(process.pid, 0)[2]
        seconds = time.perf_counter() - start
        errors.seek(0)
        return Run(seconds, usage.ru_maxrss * 1024, (errors.read().decode().splitlines() or [""])[-1])


def in_turn(commands, rounds):
    """The fastest run of each command. They take turns, so that a busy machine slows all alike."""
    runs = zip(*([run(command) for command in commands] for _ in range(rounds)))
    return [min(of_one, key=lambda each: each.seconds) for of_one in runs]


class Declaration:
    def __init__(self, folder, dialect, *kind):
        self.dialect = dialect
        self.path = Path(folder, "-".join([dialect, *map(str, kind)]) + ".xml")
        with self.path.open("wb") as file:
            subprocess.run([BIN / "make-declaration", dialect, *map(str, kind)], stdout=file, check=True)
        self.size = self.path.stat().st_size

    def host(self, command="check"):
        return [BIN / "talv-host", command, "--dialect", self.dialect, self.path]

    def bare_parse(self):
        return ["SAX2Count", "-v=never", "-s", self.path]


def report(what, ours, base, unit, limit):
    aim = f"at most {limit}" + ("" if ours / base <= limit else ", MISSED")
    print(f"{what:<52}{ours:8.1f} /{base:7.1f} {unit} ={ours / base:6.2f}  ({aim})", flush=True)


def compare(what, ours, base, limit, rounds=9):
    ours, base = in_turn([ours, base], rounds)
    if not ours.last_line.startswith("result: 0 "):
        sys.exit(f"{what}: the declaration should pass, but got '{ours.last_line}'")
    report(what, ours.seconds * 1000, base.seconds * 1000, "ms", limit)
    return ours


def ratios(folder):
    for dialect in ("form", "flat"):
        large = Declaration(folder, dialect, "complete", 500, 5)
        checked = compare(f"large, {dialect}: check / bare parse", large.host(), large.bare_parse(), 2)
        report(f"large, {dialect}: peak memory / file size", checked.peak_bytes / MB, large.size / MB, "MB", 3)

    smallest = Declaration(folder, "flat", "smallest")
    compare("smallest: check / bare parse", smallest.host(), smallest.bare_parse(), 1.5, rounds=100)

    fifty = Declaration(folder, "flat", "complete", 50, 5)
    for command in ("check", "write", "print"):
        compare(f"{command}: 500 participants / 50", large.host(command), fifty.host(command), 11, rounds=5)

    plain, sparse = (Declaration(folder, "flat", kind, 500, 1) for kind in ("complete", "with-row-99"))
    compare("one row each: with a value in row 99 / without", sparse.host(), plain.host(), 1.15)


def extremes(folder):
    for what, kind in (("500 participants, 99 rows", ("complete", 500, 99)), ("99,999 names", ("names", 99999))):
        declaration = Declaration(folder, "flat", *kind)
        checked, parsed = in_turn([declaration.host(), declaration.bare_parse()], 1)
        print(f"{what}: {declaration.size / MB:.0f} MB in {checked.seconds:.1f} s (bare parse {parsed.seconds:.1f} s), "
              f"peak {checked.peak_bytes / MB:.0f} MB, {checked.last_line}", flush=True)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        ratios(temporary)
        if "--extremes" in sys.argv:
            extremes(temporary)
