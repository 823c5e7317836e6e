#!/usr/bin/python3
"""Two computer opponents duel over a bad link: the host on the other machine (started through
--on-host), the client on this one, joined through a relay that delays, splits and bunches what
it forwards (or directly, with --no-relay). Every duel must finish; a duel that stands still is
named, with the last lines of both sides. Run by bad-link.sh, inside its namespaces."""
import argparse
import asyncio
import collections
import random
import re
import shlex
import sys
import time

HOST_PORT = 9999
RELAY_PORT = 9998


class Relay:
    """Forwards each direction's bytes in order, but not as they came: a read is held back a while
    and glued to what follows, cut into pieces of random size, and each piece delayed."""

    def __init__(self, host, seed):
        self.host = host
        self.random = random.Random(seed)
        self.glued = 0  # forwards that carried more than one read
        self.split = 0  # reads forwarded in more than one piece

    async def serve(self, client_reader, client_writer):
        host_reader, host_writer = await asyncio.open_connection(self.host, HOST_PORT)
        await asyncio.gather(self.pump(client_reader, host_writer), self.pump(host_reader, client_writer))

    async def pump(self, reader, writer):
        try:
            while True:
                data = await reader.read(65536)
                if not data:
                    break
                reads = 1
                # bunch: wait for more, longer than a sender's pause between two messages
                while self.random.random() < 0.4:
                    try:
                        more = await asyncio.wait_for(reader.read(65536), self.random.uniform(0.1, 0.6))
                    except asyncio.TimeoutError:
                        break
                    if not more:
                        break
                    data += more
                    reads += 1
                if reads > 1:
                    self.glued += 1
                await asyncio.sleep(self.random.uniform(0, 0.1))
                pieces = 0
                while data:
                    size = len(data) if self.random.random() < 0.5 else self.random.randint(1, len(data))
                    writer.write(data[:size])
                    await writer.drain()
                    data = data[size:]
                    pieces += 1
                    if data:
                        await asyncio.sleep(self.random.uniform(0, 0.3))
                if pieces > 1:
                    self.split += 1
        except (ConnectionError, OSError):
            pass
        finally:
            writer.close()


class Side:
    def __init__(self, name, process):
        self.name = name
        self.process = process
        self.last = collections.deque(maxlen=12)
        self.over = 0
        self.problems = []

    async def read(self, progress):
        while True:
            line = await self.process.stdout.readline()
            if not line:
                return
            text = line.decode("utf-8", "replace").rstrip("\n")
            self.last.append(text)
            if text.startswith("error:") or "Refused" in text:
                self.problems.append(text)
            if re.match(r"duel: \d+ over", text):
                self.over += 1
                progress()


async def start(command):
    return await asyncio.create_subprocess_exec(*command, stdout=asyncio.subprocess.PIPE,
                                                stdin=asyncio.subprocess.DEVNULL)


async def run(args):
    common = ["--games", str(args.duels), "--port", str(HOST_PORT)]
    host = Side("host", await start(shlex.split(args.on_host) +
                                    [args.program, "--host", "--seed", "1", "--restart-delay", "500"] + common))
    line = await asyncio.wait_for(host.process.stdout.readline(), 20)
    host.last.append(line.decode().rstrip("\n"))
    while not line.startswith(b"start: listening"):
        line = await asyncio.wait_for(host.process.stdout.readline(), 20)
        if not line:
            sys.exit("the host did not start listening: " + " | ".join(host.last))
        host.last.append(line.decode().rstrip("\n"))

    relay = None
    target = args.host_address
    if not args.no_relay:
        relay = Relay(args.host_address, args.seed)
        server = await asyncio.start_server(relay.serve, "127.0.0.1", RELAY_PORT)
        target = "127.0.0.1"
    client_common = ["--games", str(args.duels), "--port", str(RELAY_PORT if relay else HOST_PORT)]
    client = Side("client", await start([args.program, "--join", target, "--seed", "2"] + client_common))

    started = time.monotonic()
    moved = [time.monotonic()]
    sides = (host, client)
    readers = [asyncio.create_task(side.read(lambda: moved.__setitem__(0, time.monotonic()))) for side in sides]
    stalled = None
    while not all(reader.done() for reader in readers):
        await asyncio.sleep(0.2)
        if min(side.over for side in sides) < args.duels and time.monotonic() - moved[0] > args.stall:
            stalled = min(side.over for side in sides) + 1
            break
    for side in sides:
        if side.process.returncode is None:
            side.process.terminate()  # they leave with "[dis]"
    for side in sides:
        try:
            await asyncio.wait_for(side.process.wait(), 10)
        except asyncio.TimeoutError:
            side.process.kill()
            side.problems.append("did not end by itself")

    link = "lossy link" + (f" and relay (seed {args.seed}: {relay.glued} glued, {relay.split} split)" if relay else "")
    failed = stalled is not None or any(side.problems or side.over != args.duels for side in sides) or \
        any(side.process.returncode != 0 for side in sides)
    if failed:
        unfinished = min(side.over for side in sides) + 1
        if unfinished <= args.duels:
            why = f"stood still for {args.stall:.0f} s" if stalled is not None else "ended unfinished"
            print(f"FAIL: duel {unfinished} of {args.duels} {why} over the {link}", file=sys.stderr)
        else:
            print(f"FAIL: the duels over the {link} finished, but not in peace", file=sys.stderr)
        for side in sides:
            print(f"--- {side.name}: {side.over} duels over, exit code {side.process.returncode}", file=sys.stderr)
            for problem in side.problems:
                print(f"    problem: {problem}", file=sys.stderr)
            print("    last lines:", file=sys.stderr)
            for text in side.last:
                print(f"      {text}", file=sys.stderr)
        return 1
    print(f"{args.duels} duels finished over the {link} in {time.monotonic() - started:.1f} s")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("--on-host", required=True, help="the command that runs a program on the host's machine")
    parser.add_argument("--host-address", required=True)
    parser.add_argument("--no-relay", action="store_true")
    parser.add_argument("--duels", type=int, default=6)
    parser.add_argument("--seed", type=int, default=None, help="the relay's random choices (default: new ones)")
    parser.add_argument("--stall", type=float, default=30, help="seconds without a finished duel that end the run")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 32)
    sys.exit(asyncio.run(run(args)))


if __name__ == "__main__":
    main()
