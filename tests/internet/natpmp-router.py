#!/usr/bin/env python3
"""A home router's NAT-PMP (RFC 6886), as small as a test needs: it tells its outside address and
grants TCP port mappings, each a DNAT rule in the chain "forwardings" of the nftables table
"router", removed again when the lease is given back (lifetime 0) or runs out. Runs in the router's
network namespace of run-three-homes.sh.

Usage: natpmp-router.py --listen 192.0.2.1 --outside 198.51.100.1 --outside-interface veth-out
                        [--taken PORT]...
  --taken PORT: that outside port is in use on the router; a mapping asking for it gets the next
  free port from 10007 on
"""
import argparse
import socket
import struct
import subprocess
import sys
import time

PORT = 5351
TABLE, CHAIN = "router", "forwardings"


def nft(*arguments):
    return subprocess.run(["nft", *arguments], check=True, capture_output=True, text=True).stdout


def remove_rule(comment):
    for line in nft("-a", "list", "chain", "ip", TABLE, CHAIN).splitlines():
        if f'comment "{comment}"' in line:
            nft("delete", "rule", "ip", TABLE, CHAIN, "handle", line.rsplit("# handle ", 1)[1].strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", required=True)
    parser.add_argument("--outside", required=True)
    parser.add_argument("--outside-interface", required=True)
    parser.add_argument("--taken", type=int, action="append", default=[])
    args = parser.parse_args()

    started = time.monotonic()
    mappings = {}  # (client, internal port) -> (outside port, lease end)
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.bind((args.listen, PORT))
    print(f"NAT-PMP on {args.listen}:{PORT}", flush=True)
    while True:
        listener.settimeout(1.0)
        try:
            request, (client, client_port) = listener.recvfrom(64)
        except socket.timeout:
            request = None
        now = time.monotonic()
        for key, (outside, ends) in list(mappings.items()):
            if ends <= now:
                remove_rule(f"natpmp {outside}")
                del mappings[key]
                print(f"lease of {outside} ran out", flush=True)
        if not request or len(request) < 2 or request[0] != 0:
            continue
        epoch = int(now - started)
        opcode = request[1]
        if opcode == 0:
            reply = struct.pack("!BBHI4s", 0, 128, 0, epoch, socket.inet_aton(args.outside))
        elif opcode == 2 and len(request) >= 12:
            internal, suggested, lifetime = struct.unpack("!HHI", request[4:12])
            key = (client, internal)
            if lifetime == 0:
                if key in mappings:
                    remove_rule(f"natpmp {mappings.pop(key)[0]}")
                    print(f"removed the mapping of {client}:{internal}", flush=True)
                reply = struct.pack("!BBHIHHI", 0, 130, 0, epoch, internal, 0, 0)
            else:
                if key in mappings:
                    outside = mappings[key][0]
                else:
                    used = set(args.taken) | {m[0] for m in mappings.values()}
                    outside = suggested if suggested and suggested not in used else 10007
                    while outside in used:
                        outside += 1
                    nft("add", "rule", "ip", TABLE, CHAIN, "iifname", args.outside_interface, "tcp", "dport",
                        str(outside), "dnat", "to", f"{client}:{internal}", "comment", f'"natpmp {outside}"')
                    print(f"mapped {args.outside}:{outside} to {client}:{internal}", flush=True)
                mappings[key] = (outside, now + lifetime)
                reply = struct.pack("!BBHIHHI", 0, 130, 0, epoch, internal, outside, lifetime)
        else:
            reply = struct.pack("!BBHI", 0, 128 + opcode, 5, epoch)  # unsupported opcode
        listener.sendto(reply, (client, client_port))


if __name__ == "__main__":
    sys.exit(main())
