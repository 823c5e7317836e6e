#!/usr/bin/env bash
# Two games on two machines of one local network find each other and duel, by key events alone:
# tests/lan/run-in-namespaces.sh makes the machines (network namespaces joined by a veth pair, each
# with its own D-Bus and avahi-daemon), both games show on one private X server. The host on
# machine a ticks "Server active"; the client on machine b chooses the game from its list (no
# address typed), joins it, and the two play a duel. Screenshots and what avahi-browse saw go to
# the output folder.
# Usage (as root, for the namespaces): tools/lan-duel-by-keys.sh [path/to/vexmoor] [display] [out]
# Defaults: build/dev/vexmoor, :24, a new folder under /tmp.
set -euo pipefail

if [ -z "${VEXMOOR_LAN_PEER:-}" ]; then
    . "$(dirname "$0")/deps.sh"
    vexmoor_install_missing "${VEXMOOR_A11Y_PACKAGES[@]}" "${VEXMOOR_TEST_PACKAGES[@]}"
    program=$(realpath "${1:-$(dirname "$0")/../build/dev/vexmoor}")
    cd "$(dirname "$0")/.."
    . tools/lib.sh
    export DISPLAY=${2:-:24}
    out=${3:-$(mktemp -d /tmp/vexmoor-lan-keys.XXXXXX)}
    mkdir -p "$out"
    # the X server stays on this machine's side; both games reach it through its socket in /tmp
    vexmoor_start_xvfb lan-duel-by-keys
    status=0
    tests/lan/run-in-namespaces.sh "$(realpath "$0")" "$program" "$DISPLAY" "$out" || status=$?
    [ "$status" -ne 77 ] || echo "the two machines need root" >&2
    exit "$status"
fi

# On machine b from here; "$VEXMOOR_LAN_PEER COMMAND" runs a command on machine a.
program=$1
out=$3
cd "$(dirname "$0")/.."
. tools/lib.sh
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# start PLAYER MACHINE: the game in a portable folder of its own, on that machine
start() {
    local dir=$out/$1 run=()
    [ "$2" = a ] && run=("$VEXMOOR_LAN_PEER")
    vexmoor_portable_folder "$program" "$dir" "$1" "$1" "Across the veth"
    (cd "$dir" && exec "${run[@]}" "$dir/vexmoor" >"$dir/out.log" 2>&1) &
    pids+=($!)
    started=$!
    # the first start says that a new statistic begins: Return closes the box
    keys "$(window "$started" '^Vexmoor v2\.0$')" Return
}

say "the host on machine a (192.0.2.1, 2001:db8::1) ticks \"Server active\""
start Host a
hostpid=$started
keys "$(window "$hostpid" '^Vexmoor v2\.0$')" alt+m h
host=$(window "$hostpid" 'Host')
keys "$host" Tab Tab space
sleep 3
avahi-browse --resolve --terminate _vexmoor._tcp | tee "$out/avahi-browse.txt"

say "the client on machine b chooses the game from its list: Tab to the list (its first row, IPv4),"
say "Down to the second (IPv6), Enter fills in the address, Space on \"connect to server\" joins"
start Client b
clientpid=$started
keys "$(window "$clientpid" '^Vexmoor v2\.0$')" alt+m j
client=$(window "$clientpid" 'Client')
sleep 2
xwd -id "$client" | convert xwd:- "$out/client-found.png"
keys "$client" Tab Tab Tab Down Return space
sleep 2
shot connected
xwd -id "$client" | convert xwd:- "$out/client-connected.png"
keys "$host" ctrl+1 v Right v Right v Right v Right v Down d Left d Left d Left d Left d Return
keys "$client" ctrl+1 Up Up v Right v Right v Right v Right v Down d Left d Left d Left d Left d Return
sleep 1
keys "$host" ctrl+2 Up Up space Right space Right space Right space Right space Return
sleep 1
keys "$client" ctrl+2 Down space Right space Right space Right space Right space Return
sleep 1
xwd -id "$client" | convert xwd:- "$out/client-bombed.png"
xdotool windowraise "$host"
sleep 0.3
xwd -id "$host" | convert xwd:- "$out/host-at-the-end.png"
say "screenshots and avahi-browse.txt in $out"
