#!/usr/bin/env bash
# What a blind player hears: the game under a private X server, D-Bus session and network, with
# openbox as the window manager and the real Orca screen reader (speech off; its debug log still
# records every line it would speak). The game is played by xdotool keys: a round (marking,
# unmarking, bombing, the next round), the statistic window, the settings dialog, and a duel
# against the computer. Prints what Orca would say, phase by phase.
# The game speaks the caller's language (LANGUAGE=de tools/orca-transcript.sh): the menus are opened
# by the letters that language's menu items underline, read from its translation file.
# Usage (as root, for the private network): tools/orca-transcript.sh [path/to/vexmoor] [display] [out]
# Defaults: build/dev/vexmoor, :24, a new folder under /tmp. The program's folder must also hold
# vexmoor-opponent, license.txt and help.txt (every build folder does).
# Run by hand: it needs Orca, openbox and a D-Bus session, which ./test.sh does not install.
set -euo pipefail

if [ -z "${VEXMOOR_IN_NETNS:-}" ]; then
    . "$(dirname "$0")/lib.sh"
    vexmoor_install_missing "${VEXMOOR_A11Y_PACKAGES[@]}" orca openbox
    exec unshare -n sh -c 'ip link set lo up && VEXMOOR_IN_NETNS=1 exec "$0" "$@"' "$0" "$@"
fi
if [ -z "${VEXMOOR_IN_DBUS:-}" ]; then
    . "$(dirname "$0")/lib.sh"
    export DISPLAY=${2:-:24}
    vexmoor_start_xvfb orca-transcript
    VEXMOOR_IN_DBUS=1 dbus-run-session -- "$0" "$@"
    exit $?
fi

program=$(realpath "${1:-$(dirname "$0")/../build/dev/vexmoor}")
cd "$(dirname "$0")/.."
. tools/lib.sh
out=${3:-$(mktemp -d /tmp/vexmoor-orca.XXXXXX)}
mkdir -p "$out"
log=$out/orca-debug.log
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
# Orca's own settings: a private home, so the player's real ones are never touched
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_DATA_HOME=$out/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
export GTK_MODULES=gail:atk-bridge QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
orca --replace -d speech --debug-file="$log" >"$out/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done

game=$out/game
vexmoor_portable_folder "$program" "$game" Listener
cp "$(dirname "$program")/vexmoor-opponent" "$game/"
(cd "$game" && exec ./vexmoor >"$out/game.log" 2>&1) &
gamepid=$!
pids+=($gamepid)

mark=0
# Prints what Orca said since the last phase, under the phase's title.
phase() {
    sleep 1.5
    echo
    echo "== $1"
    tail -c +$((mark + 1)) "$log" | grep -a "SPEECH OUTPUT" | sed -e "s/^.*SPEECH OUTPUT: /   /" -e "s/{.established.: False}//" || true
    mark=$(stat -c %s "$log")
}
keys() {
    echo "   keys: $*" >>"$out/keys.log"
    # at a player's pace: Orca speaks each key's outcome before the next key comes
    xdotool key --delay 700 "$@"
    sleep 0.8
}
window() { xdotool search --sync --all --onlyvisible --pid "$gamepid" --name "$1" | head -1; }
# The letter a menu item underlines in the game's language: "&Game" is g in English, s in German.
letter() {
    /usr/bin/python3 - "$1" "${LANGUAGE:-en}" <<'PY'
import sys, xml.etree.ElementTree as tree
source, language = sys.argv[1], sys.argv[2].split("_")[0]
text = source
try:
    for message in tree.parse(f"translations/vexmoor_{language}.ts").iter("message"):
        if message.findtext("source") == source and message.findtext("translation"):
            text = message.findtext("translation")
            break
except OSError:
    pass  # English, or a language without a translation: the game shows the source
print(text[text.index("&") + 1].lower())
PY
}
# Alt and the menu's letter, then the letters of the items on the way.
menu() {
    local path=(alt+"$(letter "$1")")
    shift
    for item in "$@"; do path+=("$(letter "$item")"); done
    keys "${path[@]}"
}

main=$(window '^Vexmoor v2\.0$')
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 1
# the first start says that a new statistic begins
keys Return
phase "the main window opens"

menu '&Singleplayer' '&New game' '&100 dead Victims'
phase "a new game to 100 dead Victims"
keys space
phase "Space on the first cell: marked"
keys space
phase "Space again: unmarked"
keys space Right space Right space Right space Right space
phase "five cells marked"
keys Return
phase "Return bombs"
keys Escape
phase "Escape (nothing open)"
keys F10 Escape Escape
phase "F10 opens the menu bar, Escape twice closes it: back on the board"
keys F5
phase "F5: the next round"

keys ctrl+t
phase "Ctrl+T: the statistic window"
keys Tab Tab
phase "Tab, Tab"
keys Escape
phase "Escape closes the statistic"

menu '&Game' '&Config'
phase "Game, Config: the settings dialog"
keys Tab
phase "Tab"
keys Tab
phase "Tab"
keys Tab
phase "Tab"
keys Escape
phase "Escape closes the settings"

menu '&Multiplayer' 'Duel the &computer' '&Normal'
phase "Multiplayer, Duel the computer, Normal: the host window"
sleep 3
phase "the computer joins"
keys ctrl+1 v Right v Right v Right v Right v
phase "five Victims placed on your battlefield (V)"
keys Down d Left d Left d Left d Left d
phase "five Dragons placed (D)"
keys Return
phase "Return sends the battlefield"
sleep 3
phase "the computer sends its battlefield"
keys ctrl+2 space Right space
phase "Ctrl+2: the enemy battlefield, two cells marked"
keys Right space Right space Right space Return
phase "five marked, Return bombs"
sleep 6
phase "the computer bombs: the result"

xwd -root | convert xwd:- "$out/end.png" 2>/dev/null || true
echo
echo "(Orca's debug log, the keys and a screenshot are in $out)"
