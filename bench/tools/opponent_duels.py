#!/usr/bin/python3
"""Two computer opponents duel each other on loopback: time per duel and the memory and CPU
time of both processes, read from /proc at the first and at the last duel."""
import argparse
import os
import re
import selectors
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def proc_figures(pid):
    """Resident and peak resident memory (KiB) and CPU seconds (user + system) of a process."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                fields[key] = int(value.split()[0])
    with open(f"/proc/{pid}/stat") as stat:
        parts = stat.read().rsplit(")", 1)[1].split()
    cpu = (int(parts[11]) + int(parts[12])) / TICKS
    return fields["VmRSS"], fields["VmHWM"], cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("--games", type=int, default=1000)
    parser.add_argument("--gap", type=int, default=20)
    parser.add_argument("--stall", type=float, default=30, help="seconds without a finished duel that end the run")
    args = parser.parse_args()

    common = ["--games", str(args.games), "--gap", str(args.gap)]
    host = subprocess.Popen([args.program, "--host", "--port", "0", "--seed", "1", "--restart-delay", "0"] + common,
                            stdout=subprocess.PIPE, text=True, bufsize=1)
    port = None
    for line in host.stdout:
        found = re.match(r"start: listening on port (\d+)", line)
        if found:
            port = found.group(1)
            break
    if port is None:
        sys.exit("the host did not start listening")
    started = time.monotonic()
    client = subprocess.Popen([args.program, "--join", "127.0.0.1", "--port", port, "--seed", "2"] + common,
                              stdout=subprocess.PIPE, text=True, bufsize=1)

    selector = selectors.DefaultSelector()
    sides = {"host": host, "client": client}
    for name, process in sides.items():
        os.set_blocking(process.stdout.fileno(), True)
        selector.register(process.stdout, selectors.EVENT_READ, name)
    over = {"host": [], "client": []}
    first = {}
    last = {}
    errors = []
    open_pipes = 2
    progress = time.monotonic()
    while open_pipes:
        if time.monotonic() - progress > args.stall:
            errors.append(f"no duel finished for {args.stall:.0f} s")
            for process in sides.values():
                process.terminate()  # they leave with "[dis]"
            break
        for key, _ in selector.select(timeout=1):
            name = key.data
            line = key.fileobj.readline()
            if not line:
                selector.unregister(key.fileobj)
                open_pipes -= 1
                continue
            if line.startswith("error:") or "Refused positions" in line:
                errors.append(f"{name}: {line.strip()}")
            found = re.match(r"duel: (\d+) over", line)
            if not found:
                continue
            duel = int(found.group(1))
            progress = time.monotonic()
            over[name].append(progress)
            pid = sides[name].pid
            if duel == 1:
                first[name] = proc_figures(pid)
            if duel == args.games:
                last[name] = proc_figures(pid)
    for process in sides.values():
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            errors.append("a process did not end by itself")
    if errors or len(over["host"]) != args.games or len(over["client"]) != args.games:
        print("\n".join(errors) or "the duels stalled", file=sys.stderr)
        print(f"duels: host {len(over['host'])}, client {len(over['client'])} of {args.games}", file=sys.stderr)
        sys.exit(1)

    times = over["host"]
    steps = sorted(b - a for a, b in zip(times, times[1:]))
    mean = (times[-1] - times[0]) / (len(times) - 1)
    print(f"{args.games} duels, gap {args.gap} ms between two messages of one opponent")
    print(f"time per duel: mean {mean * 1000:.1f} ms, median {statistics.median(steps) * 1000:.1f} ms, "
          f"p99 {steps[int(0.99 * (len(steps) - 1))] * 1000:.1f} ms, max {steps[-1] * 1000:.1f} ms; "
          f"all {times[-1] - started:.1f} s")
    for name in ("host", "client"):
        rss0, _, cpu0 = first[name]
        rss1, peak, cpu1 = last[name]
        per_duel = (cpu1 - cpu0) / (args.games - 1) * 1000
        print(f"{name:6}: RSS at duel 1 {rss0} KiB, at duel {args.games} {rss1} KiB "
              f"(growth {rss1 - rss0:+d} KiB), peak {peak} KiB; CPU {per_duel:.2f} ms per duel, "
              f"{cpu1:.2f} s in all")
    print(f"exit codes: host {host.returncode}, client {client.returncode}")


if __name__ == "__main__":
    main()
