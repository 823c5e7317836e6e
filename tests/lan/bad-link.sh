#!/usr/bin/env bash
# Two computer opponents duel over a bad link: two network namespaces joined by a veth pair, where
# nftables drops and duplicates packets at random in both directions, and a relay on the client's
# machine delays, splits and bunches the byte stream it forwards. Every duel must finish.
# Usage: bad-link.sh OPPONENT_PROGRAM [--no-relay] [--duels N] [--seed S]
#   --no-relay: the client joins the host directly, over the lossy link alone
# Exits 77 (a skip for CTest) where namespaces cannot be made (that needs root, as .ci/run has) or
# the kernel has no nftables.
set -euo pipefail

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

here="$(cd "$(dirname "$0")" && pwd)"
if [ "${VEXMOOR_BADLINK_INSIDE:-}" != 1 ]; then
    [ "$(id -u)" -eq 0 ] || skip "the duel over a bad link needs root for its network namespaces (./test.sh as root, as .ci/run runs it)"
    for tool in unshare nsenter ip nft /usr/bin/python3; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: ./test.sh installs it" >&2; exit 1; }
    done
    unshare --pid --fork --mount --net true 2>/dev/null ||
        skip "this machine allows no new namespaces (as in a container without CAP_SYS_ADMIN)"
    unshare --net nft add table ip probe 2>/dev/null ||
        skip "this kernel has no nftables to lose and double packets with"
    # everything started below ends with this PID namespace
    VEXMOOR_BADLINK_INSIDE=1 exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
fi

declare -A machine address4 peer
address4=([a]=192.0.2.1 [b]=192.0.2.2)  # documentation addresses: they never leave the pair
peer=([a]=b [b]=a)
for m in a b; do
    unshare --net sh -c 'ip link set lo up && exec sleep infinity' >/dev/null 2>&1 &
    machine[$m]=$!
done
for _ in $(seq 100); do
    [ -e /proc/"${machine[b]}"/ns/net ] && break
    sleep 0.1
done
sleep 0.2  # lo is up by now, or the next steps say so
nsenter --target "${machine[a]}" --net ip link add veth-a type veth peer name veth-b netns "${machine[b]}"
for m in a b; do
    on=(nsenter --target "${machine[$m]}" --net)
    "${on[@]}" ip addr add "${address4[$m]}/24" dev "veth-$m"
    "${on[@]}" ip link set "veth-$m" up
    # what leaves each end: 15 of 100 packets lost, 5 of 100 sent twice (this kernel has no netem)
    "${on[@]}" nft -f - <<RULES
table ip badlink {
    chain out {
        type filter hook output priority 0; policy accept;
        oifname "veth-$m" numgen random mod 100 < 5 counter dup to ${address4[${peer[$m]}]} device "veth-$m"
        oifname "veth-$m" numgen random mod 100 < 15 counter drop
    }
}
RULES
done

status=0
nsenter --target "${machine[b]}" --net /usr/bin/python3 "$here/badlink.py" --on-host "nsenter --target ${machine[a]} --net" \
    --host-address "${address4[a]}" "$@" || status=$?
for m in a b; do
    echo "packets leaving $m, sent twice and lost: $(nsenter --target "${machine[$m]}" --net nft list table ip badlink |
        grep -o 'packets [0-9]*' | cut -d' ' -f2 | paste -sd' ')"
done
exit "$status"
