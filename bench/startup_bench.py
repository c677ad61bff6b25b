#!/usr/bin/env python3
"""Start-up of the desktop game against a bare window, side by side.

Builds the release game and the bare window (bench/bare_window.cpp), then runs them in turn,
N times each under the same conditions (SDL's offscreen driver where there is no display, the
dummy sound driver, a new data folder for every run of the game). Each program prints
"first-present S" right after its first frame is shown (the game with --first-present-exit)
and exits; the time of a run is from just before exec to that moment, on the same monotonic
clock. Peak memory is the child's maximum resident set (getrusage). Prints the medians and the
game's ratios to the bare window.

    bench/startup_bench.py [--runs N] [--no-build] [--build-dir build/release] [--game PATH]
                           [--baseline PATH] [--kept-data]

--game times another build of the game instead; --baseline adds an older build of the game to
the same rounds, to compare before and after under the same conditions. --kept-data times a
later start instead of the first: each game keeps one data folder, with the save and settings
its first (untimed) run made.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(argv, env):
    """Seconds from exec to the first present, and the peak resident set in MB."""
    read_end, write_end = os.pipe()
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        os.close(read_end)
        os.dup2(write_end, 1)
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 2)
        try:
            os.execve(argv[0], argv, env)
        finally:
            os._exit(127)
    os.close(write_end)
    with os.fdopen(read_end) as out:
        text = out.read()
    _, status, usage = os.wait4(pid, 0)
    presented = None
    for line in text.splitlines():
        if line.startswith("first-present "):
            presented = float(line.split()[1])
    if os.waitstatus_to_exitcode(status) != 0 or presented is None:
        raise RuntimeError(f"{argv[0]} ended with status {status} and no first present")
    return presented - start, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--game", help="the game program to time (default: the one of --build-dir)")
    parser.add_argument("--baseline", help="an older game program timed in the same rounds")
    parser.add_argument("--kept-data", action="store_true", help="time later starts, on a kept data folder")
    args = parser.parse_args()

    if not args.no_build:
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", "release", "-j4", "--target", "brevant", "bare_window"],
                       cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    game = args.game or os.path.join(args.build_dir, "apps", "brevant", "brevant")
    bare = os.path.join(args.build_dir, "bench", "bare_window")

    env = dict(os.environ)
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env["SDL_VIDEODRIVER"] = "offscreen"
    env["SDL_AUDIODRIVER"] = "dummy"

    games = {"game": game}
    if args.baseline:
        games["baseline"] = args.baseline
    results = {"bare window": []}
    results.update({name: [] for name in games})
    data_root = tempfile.mkdtemp(prefix="brevant-startup-")
    def data_folder(name, i):
        return os.path.join(data_root, name if args.kept_data else f"{name}{i}")

    try:
        if args.kept_data:
            for name, program in games.items():
                run_once([program, "--first-present-exit"], dict(env, BREVANT_DATA_DIR=data_folder(name, 0)))
        programs = [("bare window", [bare], env)]
        for i in range(args.runs):
            rounds = programs + [
                (name, [program, "--first-present-exit"], dict(env, BREVANT_DATA_DIR=data_folder(name, i)))
                for name, program in games.items()
            ]
            # Interleaved, so a busy moment of the machine falls on all alike, and in an order
            # that turns each round: a program run right after another one exits was seen to
            # start slower, so none may always have that place.
            shift = i % len(rounds)
            for name, argv, run_env in rounds[shift:] + rounds[:shift]:
                results[name].append(run_once(argv, run_env))
    finally:
        shutil.rmtree(data_root, ignore_errors=True)

    medians = {}
    for name, runs in results.items():
        seconds = statistics.median(r[0] for r in runs)
        memory = statistics.median(r[1] for r in runs)
        medians[name] = (seconds, memory)
        print(f"{name:12s} first present {seconds * 1000:7.1f} ms   peak memory {memory:6.1f} MB"
              f"   ({len(runs)} runs)")
    bare_s, bare_mb = medians["bare window"]
    for name in games:
        game_s, game_mb = medians[name]
        print(f"{name + ' ratio':14s} time {game_s / bare_s:5.2f} x (goal 1.5)   memory {game_mb / bare_mb:5.2f} x"
              " (goal 1.7)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
