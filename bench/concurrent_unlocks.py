#!/usr/bin/env python3
"""Unlocks kept when three copies of the game start together on one store.

Each round starts three headless copies of pool-cleanup at once, each letting
the built-in player finish another level (1, 2 and 3) on the same --prefs
file, then counts the unlocks the file holds ("Level2Lock" to "Level4Lock").
The rounds alternate between a store that does not exist yet and one an older
version left in the rollback journal's mode, which every copy switches to the
write-ahead log. A round that holds fewer than three unlocks lost one.

  bench/concurrent_unlocks.py [--rounds 100] [--program build/pool-cleanup]
"""
import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = (1, 2, 3)
UNLOCKS = tuple(f"Level{level + 1}Lock" for level in LEVELS)
# Game seconds each copy plays: the built-in player finishes a level well within it.
PLAY_SECONDS = "200"


def make_rollback_journal_store(path):
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
    db.close()


def unlocks_kept(path):
    db = sqlite3.connect(path)
    marks = ",".join("?" * len(UNLOCKS))
    (count,) = db.execute(
        f"SELECT count(*) FROM prefs WHERE key IN ({marks}) AND value = 1", UNLOCKS
    ).fetchone()
    db.close()
    return count


def play_round(program, store):
    copies = [
        subprocess.Popen(
            [program, "--headless", "--scene", str(level + 2), "--autoplay",
             "--seconds", PLAY_SECONDS, "--prefs", store],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        for level in LEVELS
    ]
    errors = [copy.communicate()[1].decode() for copy in copies]
    return [line for text in errors for line in text.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=100)
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "pool-cleanup"))
    args = parser.parse_args()

    lost = {"new store": 0, "older store": 0}
    rounds = {"new store": 0, "older store": 0}
    with tempfile.TemporaryDirectory(prefix="pool-unlocks-") as folder:
        for number in range(args.rounds):
            kind = "older store" if number % 2 else "new store"
            round_folder = os.path.join(folder, str(number))
            os.mkdir(round_folder)
            store = os.path.join(round_folder, "preferences.sqlite3")
            if kind == "older store":
                make_rollback_journal_store(store)
            errors = play_round(args.program, store)
            rounds[kind] += 1
            if unlocks_kept(store) < len(UNLOCKS):
                lost[kind] += 1
                print(f"round {number + 1} ({kind}) lost an unlock:", *errors, sep="\n  ")
    for kind, count in rounds.items():
        print(f"{kind}: {lost[kind]} of {count} rounds of three copies lost an unlock")
    return 1 if any(lost.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
