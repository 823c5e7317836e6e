# Shared by the scripts in tools/: the packages (deps.sh), a private X server, a scratch portable
# folder with a quiet setup.ini. Source it; it sets nothing else.
. "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

# Starts Xvfb on $DISPLAY and waits until it answers; it is stopped when the calling shell exits
# (a caller that sets its own EXIT trap calls vexmoor_stop_xvfb in it). A server that is still
# going down on the same display is waited for first.
# Usage: vexmoor_start_xvfb NAME-FOR-MESSAGES
vexmoor_start_xvfb() {
    local _
    for _ in $(seq 50); do [ -e "/tmp/.X${DISPLAY#:}-lock" ] || break; sleep 0.1; done
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    vexmoor_xvfb=$!
    trap vexmoor_stop_xvfb EXIT
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    kill -0 "$vexmoor_xvfb" 2>/dev/null || { echo "$1: Xvfb could not start on $DISPLAY" >&2; exit 1; }
}

vexmoor_stop_xvfb() {
    kill "${vexmoor_xvfb:-}" 2>/dev/null || true
    wait "${vexmoor_xvfb:-}" 2>/dev/null || true
}

# A portable folder for one player: the program, its texts and a setup.ini that skips the splash,
# the fades and the disclaimer. The duel name is the player's name unless given, the session
# name "Key arena".
# Usage: vexmoor_portable_folder PROGRAM FOLDER NAME [DUEL-NAME [SESSION-NAME]]
vexmoor_portable_folder() {
    mkdir -p "$2"
    cp "$1" "$2/vexmoor"
    cp "$(dirname "$1")"/license.txt "$(dirname "$1")"/help*.txt "$2/"
    # the translations, where the build made them
    [ -d "$(dirname "$1")/translations" ] && { mkdir -p "$2/translations"; cp "$(dirname "$1")"/translations/*.qm "$2/translations/"; }
    printf '[Einstellungen]\r\nName=%s\r\nSplash=nein\r\nFade=nein\r\nDisclaimer=nein\r\n[Multiplayer]\r\nName=%s\r\nServer=%s\r\n' \
        "$3" "${4:-$3}" "${5:-Key arena}" >"$2/setup.ini"
}

# Playing a game by keys, as the keyboard scripts do: a heading, a screenshot into $out, the
# visible window of a process whose title matches, keys sent to a window once it has the focus.
say() { echo "== $*"; }
shot() { xwd -root | convert xwd:- "$out/$1.png"; }
window() { xdotool search --sync --all --onlyvisible --pid "$1" --name "$2" | head -1; }
keys() {
    local w=$1
    shift
    xdotool windowfocus --sync "$w"
    xdotool windowraise "$w"
    echo "   keys: $*"
    xdotool key --delay 40 "$@"
    sleep 0.3
}
