#!/usr/bin/env bash
# Makes the README's screenshots (docs/screenshots/*.png): the start panel, a round with a kill
# bonus, the statistic window and a duel window, each with the frame and title bar a window manager
# (openbox) gives it, as a software centre shows them. Runs the release build as a portable folder
# in a temporary directory under a private Xvfb and drives it with xdotool (mouse on the menu bar,
# arrow keys in the menus), so nothing of the player's own files is touched. Given a language
# ("de", "fr"), the game speaks it and the files are named "round-de.png" and so on.
# Usage: tools/screenshots.sh [DISPLAY_NUMBER [LANGUAGE]]   (default 57, English)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
root=$PWD
vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}" xvfb xdotool x11-apps x11-utils imagemagick openbox
out=$root/docs/screenshots

cmake --preset release >/dev/null
cmake --build --preset release
export DISPLAY=:${1:-57}
export LANGUAGE=${2:-en}
suffix=${2:+-$2}
vexmoor_start_xvfb screenshots
openbox >/dev/null 2>&1 &
wm=$!
folder=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$wm" 2>/dev/null || true
    vexmoor_stop_xvfb
    rm -rf "$folder"
}
trap cleanup EXIT
vexmoor_portable_folder build/release/vexmoor "$folder" "Mr. Victim" "Remote Victim" "Server of sadism"

# the duel window listens on port 9999: keep it in a private network where that is possible
if unshare -n true 2>/dev/null; then
    (cd "$folder" && exec unshare -n ./vexmoor) >/dev/null 2>&1 &
else
    (cd "$folder" && exec ./vexmoor) >/dev/null 2>&1 &
fi
game=$!
sleep 3
xdotool key Return  # a first start: "Starting new statistic"
sleep 1

main=$(xdotool search --name '^Vexmoor v2\.0$' | tail -n 1)
# where a window's inside is on the screen, and its size (the window manager's frame aside)
place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "X=" $NF} /Absolute upper-left Y/ {print "Y=" $NF}
                            /^ *Width/ {print "WIDTH=" $NF} /^ *Height/ {print "HEIGHT=" $NF}'
}
eval "$(place "$main")"
wx=$X
wy=$Y
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep "${3:-0.4}"; }
menu() {  # menu X, then the item reached with DOWNS presses of Down (and Right into a submenu)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    click "$1" 9 1
    shift
    xdotool key "$@" Return
    sleep 1
}
# The window manager's frame around a window: its ancestor just below the root.
frame() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}') && [ "$parent" != "$root" ]; do
        window=$parent
    done
    echo "$window"
}
grab() {  # window id, file: the window inside the frame the window manager gives it
    mkdir -p "$out"
    local file=${2%.png}$suffix.png
    eval "$(place "$(frame "$1")")"
    local fx=$X fy=$Y fw=$WIDTH fh=$HEIGHT
    eval "$(place "$1")"
    # the frame as the screen shows it, the inside as the window drew it (under openbox on Xvfb a
    # dialog's inside reads back black from the screen)
    xwd -root | convert xwd:- -crop "${fw}x${fh}+${fx}+${fy}" +repage "$folder/frame.png"
    xwd -id "$1" | convert xwd:- "$folder/inside.png"
    convert "$folder/frame.png" "$folder/inside.png" -geometry "+$((X - fx))+$((Y - fy))" -composite -strip "$out/$file"
    echo "wrote docs/screenshots/$file"
}
mkdir -p "$out"
grab "$main" start.png

menu 95 Down Right  # Singleplayer > New game > Endless game
# a kill bonus needs two Victims in one bombing: play rounds until the kill line shows one
for round in $(seq 1 40); do
    for cell in 0 6 12 18 24; do
        click $((32 + 24 * (cell % 5))) $((119 + 24 * (cell / 5))) 0.1
    done
    click 235 117 0.8
    xwd -id "$main" | convert xwd:- -crop 168x28+157+170 +repage "$folder/kill.png"
    if [ "$(convert "$folder/kill.png" -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" != "0" ]; then
        grab "$main" round.png
        break
    fi
    click 238 217 0.5
done

menu 37 Down  # Game > Statistic
sleep 3  # its notice passes over it first
stat=$(xdotool search --onlyvisible --name '.' | while read -r w; do
    [ "$w" != "$main" ] && [ "$(xwininfo -id "$w" | sed -n 's/.*Map State: //p')" = IsViewable ] && echo "$w"
done | tail -n 1)
grab "$stat" statistic.png
# its close button, the last one at the bottom right
eval "$(place "$stat")"
xdotool mousemove $((X + WIDTH - 19)) $((Y + HEIGHT - 22)) click 1
sleep 1

menu 190 Down  # Multiplayer > the first duel window
sleep 1
duel=$(xdotool search --onlyvisible --name '.' | while read -r w; do
    [ "$w" != "$main" ] && [ "$w" != "$stat" ] && [ "$(xwininfo -id "$w" | sed -n 's/.*Map State: //p')" = IsViewable ] && echo "$w"
done | tail -n 1)
grab "$duel" duel.png
