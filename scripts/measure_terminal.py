#!/usr/bin/env python3
"""Bytes, latency and instructions per key of the real program on a pseudo-terminal.

    scripts/measure_terminal.py PROGRAM [--corpus DIR] [--callgrind]

Each figure is the median over 5 fresh processes of the median over their keys. A process
runs in an 80 x 25 pty from a fresh folder (its own settings folders, no COLORTERM), the
splash dismissed with a key; then the 20 keys a..t are typed from column 1 (each one changes a
cell) and the cursor steps back 20 times with Left. Done for a blank image and for the
densest view of the corpus (zzz_b7_Highlights_RETRIBUTION.ans, rows 185-207, typed on
row 196), as TERM=xterm-256color and TERM=xterm. A key's latency is the time from writing it
to the last byte of the update it causes.

Also: the time to the first frame (the first byte the program writes), its peak RSS on a
blank image after the keys, and the wall and CPU time of `--convert` to pipe codes of a
22 KB corpus file and of the largest one, each in its own process. With --callgrind, the instructions of a typed key and of a cursor step: the
difference of two callgrind runs of the whole program, with 61 keys and with 1, over 60
(the median of 3 such pairs).
"""

import argparse
import curses
import fcntl
import os
import resource
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

RUNS = 5
TYPED = "abcdefghijklmnopqrst"
DENSEST = "ans/zzz_b7_Highlights_RETRIBUTION.ans"  # also the largest file
TYPICAL = "ans/LD-AF1.ANS"  # 22 KB, a piece of common size
DENSEST_TOP, VIEW_ROWS, DENSEST_ROW = 185, 23, 196


def key_strings(term):
    curses.setupterm(term, sys.stdout.fileno() if sys.stdout.isatty() else -1)
    left = curses.tigetstr("kcub1").decode()
    down = curses.tigetstr("kcud1").decode()
    up = curses.tigetstr("kcuu1").decode()
    return left, down, up


class Session:
    """One process of the program on a pty of its own."""

    def __init__(self, argv, term, folder, quiet):
        self.quiet = quiet
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = {k: v for k, v in os.environ.items() if k != "COLORTERM"}
        env.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_STATE_HOME=os.path.join(folder, "state"))  # no journal offered
        self.started = time.perf_counter()
        self.proc = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, cwd=folder,
                                     env=env, start_new_session=True)
        os.close(slave)
        self.master = master
        self.first_frame_ms = None

    def wait_for(self, marker, limit):
        """Reads until the output holds `marker` (the editor's screen is up), at most `limit` s."""
        seen = b""
        deadline = time.perf_counter() + limit
        while marker not in seen and time.perf_counter() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                got = os.read(self.master, 65536)
                if not got:
                    break
                seen += got

    def drain(self, first_wait):
        """Reads until the program is quiet; returns (bytes, seconds to the last byte)."""
        total, last = 0, None
        start = time.perf_counter()
        wait = first_wait
        while True:
            ready, _, _ = select.select([self.master], [], [], wait)
            if not ready:
                break
            try:
                got = os.read(self.master, 65536)
            except OSError:
                break
            if not got:
                break
            now = time.perf_counter()
            if self.first_frame_ms is None:
                self.first_frame_ms = (now - self.started) * 1000
            total += len(got)
            last = now
            wait = self.quiet
        return total, ((last - start) if last else 0.0)

    def key(self, text, first_wait=5.0):
        os.write(self.master, text.encode())
        return self.drain(first_wait)

    def peak_rss_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def end(self, sig=signal.SIGKILL):
        self.proc.send_signal(sig)
        try:
            while True:
                ready, _, _ = select.select([self.master], [], [], 0.2)
                if not ready or not os.read(self.master, 65536):
                    break
        except OSError:
            pass
        self.proc.wait(timeout=600)
        os.close(self.master)


def start(argv, term, folder, quiet, splash_wait):
    s = Session(argv, term, folder, quiet)
    s.drain(splash_wait)  # the splash
    # Dismissed by F11, which the editor binds to nothing: the same whether it comes before
    # or after the splash's time is up.
    curses.setupterm(term, -1)
    os.write(s.master, curses.tigetstr("kf11"))
    s.wait_for(b"Set:", 60.0)  # the status line: keys go to the editor from now on
    s.drain(quiet)
    return s


def go_to_densest_view(s, term, first_wait=5.0):
    _, down, up = key_strings(term)
    s.key(down * (DENSEST_TOP + VIEW_ROWS - 2), first_wait)
    s.key(up * (DENSEST_TOP + VIEW_ROWS - 1 - DENSEST_ROW), first_wait)


def one_process(program, term, corpus):
    folder = tempfile.mkdtemp(prefix="vantorel-measure-")
    try:
        argv = [program]
        if corpus:
            shutil.copy(os.path.join(corpus, DENSEST), os.path.join(folder, "densest.ans"))
            argv.append("densest.ans")
        s = start(argv, term, folder, 0.02, 5.0)
        if corpus:
            go_to_densest_view(s, term)
        left, _, _ = key_strings(term)
        typed = [s.key(c) for c in TYPED]
        steps = [s.key(left) for _ in TYPED]
        result = {
            "type_bytes": statistics.median(b for b, _ in typed),
            "type_ms": statistics.median(t for _, t in typed) * 1000,
            "step_bytes": statistics.median(b for b, _ in steps),
            "step_ms": statistics.median(t for _, t in steps) * 1000,
            "first_frame_ms": s.first_frame_ms,
            "peak_rss_kb": s.peak_rss_kb(),
        }
        s.end()
        return result
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def convert_ms(program, corpus, name):
    """The median wall and CPU milliseconds of converting corpus file `name` to pipe codes."""
    folder = tempfile.mkdtemp(prefix="vantorel-measure-")
    try:
        source = os.path.join(folder, "in.ans")
        shutil.copy(os.path.join(corpus, name), source)
        env = dict(os.environ, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder, XDG_STATE_HOME=folder)
        wall, cpu = [], []
        for _ in range(RUNS):
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            began = time.perf_counter()
            subprocess.run([program, "--convert", source, os.path.join(folder, "out.asc")],
                           check=True, env=env)
            wall.append((time.perf_counter() - began) * 1000)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
        return statistics.median(wall), statistics.median(cpu)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def callgrind_instructions(program, term, keys, count):
    """Instructions of the whole program run with the first `count` of `keys` typed."""
    folder = tempfile.mkdtemp(prefix="vantorel-measure-")
    try:
        out = os.path.join(folder, "callgrind.out")
        # Only the main loop's passes count: the autosave journal writes on a thread of its own.
        argv = ["valgrind", "--tool=callgrind", "--toggle-collect=vantorel::MainLoopPass*",
                f"--callgrind-out-file={out}", program]
        s = start(argv, term, folder, 0.3, 30.0)
        for k in keys[:count]:
            s.key(k, 30.0)
        s.end(signal.SIGTERM)
        with open(out) as dump:
            for line in dump:
                if line.startswith("totals:") or line.startswith("summary:"):
                    return int(line.split()[1])
        raise RuntimeError("no totals in the callgrind output")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def per_key_instructions(program, term, keys):
    """The median over 3 pairs of runs: a run's fixed part varies a little with the machine."""
    figures = []
    for _ in range(3):
        many = callgrind_instructions(program, term, keys, len(keys))
        one = callgrind_instructions(program, term, keys, 1)
        figures.append((many - one) / (len(keys) - 1))
    return statistics.median(figures)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--corpus", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                         "shared", "corpus"))
    parser.add_argument("--callgrind", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    corpus = os.path.abspath(args.corpus)

    print("| TERM | image | bytes a typed key | a cursor step | latency a typed key | a step |")
    print("|---|---|---|---|---|---|")
    blank = []
    for term in ("xterm-256color", "xterm"):
        for name, folder in (("blank", None), ("densest view", corpus)):
            runs = [one_process(program, term, folder) for _ in range(RUNS)]
            if folder is None and term == "xterm-256color":
                blank = runs
            med = lambda field: statistics.median(r[field] for r in runs)
            print(f"| {term} | {name} | {med('type_bytes'):g} | {med('step_bytes'):g} | "
                  f"{med('type_ms'):.3f} ms | {med('step_ms'):.3f} ms |")
    print()
    print(f"first frame: {statistics.median(r['first_frame_ms'] for r in blank):.2f} ms; "
          f"peak RSS (blank image): "
          f"{statistics.median(r['peak_rss_kb'] for r in blank) / 1024:.1f} MB")
    for name in (TYPICAL, DENSEST):
        wall, cpu = convert_ms(program, corpus, name)
        print(f"--convert of {os.path.basename(name)}: {wall:.2f} ms wall, {cpu:.2f} ms CPU")
    if args.callgrind:
        left, _, _ = key_strings("xterm-256color")
        typed = [chr(ord("a") + i % 26) for i in range(61)]
        right = curses.tigetstr("kcuf1").decode()
        steps = ["a"] + [right] * 60
        print(f"instructions a typed key: {per_key_instructions(program, 'xterm-256color', typed):,.0f}; "
              f"a cursor step: {per_key_instructions(program, 'xterm-256color', steps):,.0f}")


if __name__ == "__main__":
    main()
