#!/usr/bin/env python3
"""The time of `PROGRAM --png` against the `ansilove` command on the five largest ANSI files.

    scripts/measure_png.py PROGRAM [--corpus DIR]

Both draw each file (copied to a fresh folder) in the default 80x25 font, 8 pixels a column;
each time is the median of 5 runs in processes of their own, as wall time and as the CPU
time (user and system) the process took, which a busy machine disturbs less.
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import tempfile
import time

RUNS = 5


def median_ms(argv, env):
    """The median wall and CPU milliseconds of `argv`."""
    wall, cpu = [], []
    for _ in range(RUNS):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        began = time.perf_counter()
        subprocess.run(argv, check=True, env=env, stdout=subprocess.DEVNULL)
        wall.append((time.perf_counter() - began) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
    return statistics.median(wall), statistics.median(cpu)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--corpus", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                         "shared", "corpus"))
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    ans = os.path.join(os.path.abspath(args.corpus), "ans")
    largest = sorted(os.listdir(ans), key=lambda n: os.path.getsize(os.path.join(ans, n)),
                     reverse=True)[:5]
    folder = tempfile.mkdtemp(prefix="vantorel-png-")
    try:
        env = dict(os.environ, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder)
        print("| file | ansilove, wall | --png, wall | ratio | ansilove, CPU | --png, CPU | ratio |")
        print("|---|---|---|---|---|---|---|")
        for name in largest:
            source = os.path.join(folder, name)
            shutil.copy(os.path.join(ans, name), source)
            theirs = median_ms(["ansilove", "-q", "-o", os.path.join(folder, "a.png"), source], env)
            ours = median_ms([program, "--png", source, os.path.join(folder, "b.png")], env)
            print(f"| {name} | {theirs[0]:.1f} ms | {ours[0]:.1f} ms | {ours[0] / theirs[0]:.2f}x "
                  f"| {theirs[1]:.1f} ms | {ours[1]:.1f} ms | {ours[1] / theirs[1]:.2f}x |")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
