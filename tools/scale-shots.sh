#!/usr/bin/env bash
# Screenshots of the main window and the duel windows at the desktop's usual scale factors, each
# also as players with protanopia, deuteranopia or tritanopia see it and in greyscale. The game
# runs as a portable folder under a private Xvfb in a private network (the duel against the
# computer listens on port 9999), driven by keys alone.
# Usage (as root, for the private network): tools/scale-shots.sh [OUT] [FACTORS...]
# Defaults: /tmp/look, factors 1 1.25 1.5 1.75 2; needs the dev build (vexmoor, vexmoor-opponent,
# tests/vexmoor_colour_sim).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
vexmoor_install_missing xvfb xdotool x11-apps imagemagick iproute2 util-linux
build=$PWD/build/dev
out=$(realpath -m "${1:-/tmp/look}")
shift || true
factors=("$@")
[ ${#factors[@]} -gt 0 ] || factors=(1 1.25 1.5 1.75 2)
mkdir -p "$out"
# a display of our own: the first number no other X server holds
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
stop_game() {
    [ -n "$game" ] || return 0
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
}
trap 'stop_game; kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "$xvfb" 2>/dev/null || { echo "scale-shots: Xvfb could not start on $DISPLAY" >&2; exit 1; }

# start FOLDER FACTOR: the game, in a network of its own with only the loopback
start() {
    (cd "$1" && QT_SCALE_FACTOR=$2 exec unshare -n sh -c 'ip link set lo up && exec ./vexmoor') >>"$1/out.log" 2>&1 &
    game=$!
}
grab() { xwd -id "$1" | convert xwd:- "$out/$2.png"; "$build/tests/vexmoor_colour_sim" "$out/$2.png" "$out" >/dev/null; }

for factor in "${factors[@]}"; do
    say "scale $factor"
    folder=$out/folder-$factor
    rm -rf "$folder"
    vexmoor_portable_folder "$build/vexmoor" "$folder" "Ann"
    cp "$build/vexmoor-opponent" "$folder/"
    start "$folder" "$factor"
    # the first start's note on the new statistic, then the main window
    keys "$(xdotool search --sync --onlyvisible --name '^Vexmoor v2\.0$' | head -1)" Return
    sleep 1
    main=$(xdotool search --sync --onlyvisible --name '^Vexmoor v2\.0$' | head -1)
    keys "$main" ctrl+n space Right space Right space Down space Left space
    grab "$main" "main-marked-$factor"
    keys "$main" Return
    grab "$main" "main-bombed-$factor"
    # a duel against the computer: place, send, mark, bomb
    keys "$main" alt+m c e
    host=$(xdotool search --sync --onlyvisible --name 'Host' | head -1)
    sleep 2
    keys "$host" ctrl+1 v Right v Right v Right v Right v Down d Left d Left d Left d Left d Return
    sleep 2
    keys "$host" ctrl+2 Up Up space Right space Right space Right space Down space
    grab "$host" "host-marked-$factor"
    keys "$host" Return
    sleep 3
    grab "$host" "host-bombed-$factor"
    keys "$host" ctrl+1
    sleep 1
    grab "$host" "host-own-$factor"
    # the duel windows are modal: the client window from a second start
    stop_game
    start "$folder" "$factor"
    # a stopped game wrote no statistic: the note on a new one comes again
    keys "$(xdotool search --sync --onlyvisible --name '^Vexmoor v2\.0$' | head -1)" Return
    sleep 1
    main=$(xdotool search --sync --onlyvisible --name '^Vexmoor v2\.0$' | head -1)
    keys "$main" alt+m j
    client=$(xdotool search --sync --onlyvisible --name 'Client' | head -1)
    sleep 1
    grab "$client" "client-$factor"
    stop_game
done
ls "$out"/*.png | wc -l
