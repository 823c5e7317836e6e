#!/usr/bin/env bash
# A friend across the internet on this one machine: three network namespaces joined by two veth
# pairs. "home" is the host's machine (192.0.2.2) behind "router" (192.0.2.1 at home, 198.51.100.1
# outside), which forwards from home to outside and masquerades there, as a home router does;
# "outside" is the friend's machine (198.51.100.2). Documentation addresses only: they never leave
# the namespaces, and the machine's own network is never touched. PROGRAM runs at home, with
# VEXMOOR_ON_ROUTER and VEXMOOR_ON_OUTSIDE naming commands that run a program on the other two.
# Everything started here ends with the PID namespace it runs in.
# Usage: run-three-homes.sh PROGRAM [ARGUMENTS...]
# Exits 77 (a skip for CTest) where namespaces cannot be made: that needs root, as .ci/run has.
set -euo pipefail

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

if [ "${VEXMOOR_HOMES_INSIDE:-}" != 1 ]; then
    [ "$(id -u)" -eq 0 ] || skip "the internet duel needs root for its network namespaces (./test.sh as root, as .ci/run runs it)"
    for tool in unshare nsenter ip nft /usr/bin/python3 /usr/sbin/miniupnpd; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: ./test.sh installs it" >&2; exit 1; }
    done
    unshare --pid --fork --mount --net true 2>/dev/null ||
        skip "this machine allows no new namespaces (as in a container without CAP_SYS_ADMIN)"
    unshare --net nft add table ip probe 2>/dev/null ||
        skip "this kernel has no nftables to forward the router's port with"
    VEXMOOR_HOMES_INSIDE=1 exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
fi

# PID 1 of a namespace of our own from here on.
work="$(mktemp -d /tmp/vexmoor-homes.XXXXXX)"
trap 'rm -rf "$work"' EXIT
declare -A machine
for m in home router outside; do
    # each with a /run of its own: the router's daemons keep their files there
    unshare --net --mount sh -c 'mount -t tmpfs tmpfs /run && ip link set lo up && exec sleep infinity' \
        >/dev/null 2>&1 &
    machine[$m]=$!
done
for _ in $(seq 100); do
    [ -e /proc/"${machine[outside]}"/ns/net ] && break
    sleep 0.1
done
sleep 0.2  # /run is mounted and lo is up by now, or the next steps say so
on() { local m="$1"; shift; nsenter --target "${machine[$m]}" --net --mount "$@"; }

on router ip link add veth-home type veth peer name veth-lan netns "${machine[home]}"
on router ip link add veth-out type veth peer name veth-wan netns "${machine[outside]}"
on home ip addr add 192.0.2.2/24 dev veth-lan
on home ip link set veth-lan up
on home ip route add default via 192.0.2.1
on router ip addr add 192.0.2.1/24 dev veth-home
on router ip addr add 198.51.100.1/24 dev veth-out
on router ip link set veth-home up
on router ip link set veth-out up
on outside ip addr add 198.51.100.2/24 dev veth-wan
on outside ip link set veth-wan up
# the router: forwards between its two sides, and what leaves outside carries its outside address;
# the port forwardings its daemons grant go into the chain "forwardings"
on router sh -c 'echo 1 > /proc/sys/net/ipv4/ip_forward'
on router nft -f - <<RULES
table ip router {
    chain forwardings {
        type nat hook prerouting priority dstnat; policy accept;
    }
    chain outbound {
        type nat hook postrouting priority srcnat; policy accept;
        oifname "veth-out" masquerade
    }
}
RULES

for m in router outside; do
    cat > "$work/on-$m" <<PEER
#!/bin/sh
exec nsenter --target ${machine[$m]} --net --mount "\$@"
PEER
    chmod +x "$work/on-$m"
done

on home env VEXMOOR_ON_ROUTER="$work/on-router" VEXMOOR_ON_OUTSIDE="$work/on-outside" \
    VEXMOOR_HOMES_WORK="$work" "$@"
