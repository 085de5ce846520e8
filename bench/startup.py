#!/usr/bin/env python3
"""Cold start and peak memory of the game's window against a bare SDL2 window.

Runs under a display large enough for the window, e.g.
xvfb-run -a -s '-screen 0 1920x1080x24' bench/startup.py --size 1920x1080. With the dummy sound
device, so that the game synthesises every clip as it does with a real one.

  start-up: pool-cleanup --startup-report --quit-after 0 beside
            pool-bare-window (the same window, one frame presented); each
            run in turn, medians of the time from launch to the first frame
            line on standard output, and of each program's own figure. The
            game runs twice in each turn: once with its picture cache emptied
            first (a first start, every picture rasterised), once with the
            cache the start before left (any later start).
  memory:   peak resident memory of the game's window playing level 1 for a
            few seconds with the built-in player, beside pool-bare-window
            drawing the same frame's pictures (from pool-sprite-list) for as
            many frames.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPORT = re.compile(rb"startup: ([0-9.]+) ms")


def run(command, env):
    """(ms from launch to the first report line, the program's own ms, peak KiB)."""
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    first_line = child.stdout.readline()
    seen = (time.monotonic() - started) * 1000
    child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} exited with {child.returncode}")
    own = REPORT.search(first_line)
    return seen, float(own.group(1)) if own else None, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--play-seconds", type=float, default=5)
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no display: run it as xvfb-run -a bench/startup.py")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    game = os.path.join(args.build, "pool-cleanup")
    bare = os.path.join(args.build, "pool-bare-window")

    with tempfile.TemporaryDirectory() as scratch:
        prefs = os.path.join(scratch, "prefs.sqlite3")
        pictures = os.path.join(scratch, "pictures")
        game_start = [game, "--startup-report", "--quit-after", "0", "--size", args.size,
                      "--prefs", prefs, "--picture-cache", pictures]
        bare_start = [bare, args.size]
        starts = {"first start": game_start, "later start": game_start, "bare": bare_start}
        times = {name: [] for name in starts}
        times.update({name + " own": [] for name in starts})
        for _ in range(args.runs):
            for name, command in starts.items():
                if name == "first start":
                    shutil.rmtree(pictures, ignore_errors=True)
                seen, own, _ = run(command, env)
                times[name].append(seen)
                times[name + " own"].append(own)

        sprites = os.path.join(scratch, "sprites.txt")
        with open(sprites, "w") as out:
            subprocess.run([os.path.join(args.build, "pool-sprite-list"), args.size], stdout=out,
                           check=True)
        frames = str(int(args.play_seconds * 60))
        game_play = [game, "--scene", "3", "--autoplay", "--quit-after", str(args.play_seconds),
                     "--size", args.size, "--prefs", prefs, "--picture-cache", pictures]
        bare_play = [bare, args.size, sprites, os.path.join(ROOT, "content"), frames]
        memory = {"game": [], "bare": []}
        for _ in range(3):
            memory["game"].append(run(game_play, env)[2])
            memory["bare"].append(run(bare_play, env)[2])

    median = {name: statistics.median(values) for name, values in times.items()}
    print(f"start-up at {args.size}, {args.runs} runs each, taken in turn (medians):")
    for name in starts:
        print(f"  {name}: {median[name]:6.1f} ms to the first frame seen"
              f" ({median[name + ' own']:.1f} ms by its own clock)")
    for name in ("first start", "later start"):
        print(f"  {name}/bare: {median[name] / median['bare']:.2f}"
              f" ({median[name + ' own'] / median['bare own']:.2f} by their own clocks)")
    peak = {name: statistics.median(values) for name, values in memory.items()}
    print(f"peak memory, {args.play_seconds:g} s of level 1 against the same pictures drawn bare:")
    for name in ("game", "bare"):
        print(f"  {name}: {peak[name] / 1024:6.1f} MiB")
    print(f"  game/bare: {peak['game'] / peak['bare']:.2f}")


if __name__ == "__main__":
    main()
