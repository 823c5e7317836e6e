#!/usr/bin/env bash
# Plays the game with key events alone (xdotool), under a private X server and network namespace:
# a whole single-player game of 100 dead Victims to its win, then a whole duel between two
# instances on port 9999. Screenshots of the milestones go to the output folder.
# Usage (as root, for the network namespace): tools/play-by-keys.sh [path/to/vexmoor] [display] [out]
# Defaults: build/dev/vexmoor, :23, a new folder under /tmp.
# The only thing besides keys: with no window manager running, the script tells the X server
# which window has the focus (xdotool windowfocus), as a desktop's window manager (or Alt+Tab)
# would when the player switches between the two programs.
set -euo pipefail

if [ -z "${VEXMOOR_IN_NETNS:-}" ]; then
    # what is missing is installed first: the private network has no way out
    . "$(dirname "$0")/deps.sh"
    vexmoor_install_missing "${VEXMOOR_A11Y_PACKAGES[@]}"
    exec unshare -n sh -c 'ip link set lo up && VEXMOOR_IN_NETNS=1 exec "$0" "$@"' "$0" "$@"
fi

program=$(realpath "${1:-$(dirname "$0")/../build/dev/vexmoor}")
cd "$(dirname "$0")/.."
. tools/lib.sh
export DISPLAY=${2:-:23}
out=${3:-$(mktemp -d /tmp/vexmoor-keys.XXXXXX)}
mkdir -p "$out"
pids=()
vexmoor_start_xvfb play-by-keys
trap 'kill "${pids[@]}" 2>/dev/null || true; vexmoor_stop_xvfb; wait 2>/dev/null || true' EXIT

windows() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | wc -l; }

# A portable folder per player: the program, its texts and a quiet setup.ini.
start() {
    local dir=$out/$1
    vexmoor_portable_folder "$program" "$dir" "$1"
    (cd "$dir" && exec ./vexmoor >"$dir/out.log" 2>&1) &
    pids+=($!)
    started=$!
    # the first start says that a new statistic begins: Return closes the box
    keys "$(window "$started" '^Vexmoor v2\.0$')" Return
}

say "single player: a game of 100 dead Victims to its win"
start Solo
solo=$started
main=$(window "$solo" '^Vexmoor v2\.0$')
keys "$main" alt+s n 1
rounds=0
while [ "$(windows "$solo" '^Vexmoor v2\.0$')" -lt 2 ]; do
    [ "$rounds" -lt 1000 ] || { echo "no win after $rounds rounds" >&2; exit 1; }
    [ "$rounds" -eq 0 ] || xdotool key F5
    xdotool key --delay 20 space Right space Right space Right space Right space Return
    rounds=$((rounds + 1))
    sleep 0.15
done
sleep 0.5
shot single-player-won
echo "   won after $rounds rounds (each: space Right space Right space Right space Right space Return, then F5)"
box=$(xdotool search --all --onlyvisible --pid "$solo" --name '^Vexmoor v2\.0$' | grep -v "^$main\$" | head -1)
keys "$box" Return
keys "$main" ctrl+q

say "duel: Host and Client on 127.0.0.1:9999"
start Host
hostpid=$started
start Client
clientpid=$started
keys "$(window "$hostpid" '^Vexmoor v2\.0$')" alt+m h
host=$(window "$hostpid" 'Host')
keys "$host" Tab Tab space
keys "$(window "$clientpid" '^Vexmoor v2\.0$')" alt+m j
client=$(window "$clientpid" 'Client')
keys "$client" Tab Tab space
sleep 1.5
shot duel-connected
keys "$host" ctrl+1 v Right v Right v Right v Right v Down d Left d Left d Left d Left d Return
keys "$client" ctrl+1 Up Up v Right v Right v Right v Right v Down d Left d Left d Left d Left d Return
sleep 1
keys "$host" ctrl+2 Up Up space Right space Right space Right space Right space Return
sleep 1
shot duel-host-bombed
keys "$client" ctrl+2 Down space Right space Right space Right space Right space Return
sleep 1
shot duel-client-bombed
xdotool windowraise "$host"
sleep 0.3
shot duel-host-at-the-end
say "screenshots in $out"
