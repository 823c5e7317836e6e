#!/usr/bin/env bash
# Checks what a screen reader sees of the game: a private X server and D-Bus session, the game
# copied into a scratch folder, and tools/a11y-tree.py driving it over AT-SPI.
# Usage: tools/a11y-check.sh [path/to/vexmoor] [display]   (defaults: build/dev/vexmoor, :23)
set -euo pipefail
program=$(realpath "${1:-$(dirname "$0")/../build/dev/vexmoor}")
cd "$(dirname "$0")/.."
. tools/deps.sh
vexmoor_install_missing "${VEXMOOR_A11Y_PACKAGES[@]}"

display=${2:-:23}
[ -x "$program" ] || { echo "a11y-check: no program at $program (build it first)" >&2; exit 1; }

scratch=$(mktemp -d)
# a server that is still going down on this display must be gone first
for _ in $(seq 50); do [ -e "/tmp/.X${display#:}-lock" ] || break; sleep 0.1; done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp "$program" "$scratch/vexmoor"
cp "$(dirname "$program")/license.txt" "$(dirname "$program")/help.txt" "$scratch/"
for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "$xvfb" 2>/dev/null || { echo "a11y-check: Xvfb could not start on $display" >&2; exit 1; }

DISPLAY=$display dbus-run-session -- /usr/bin/python3 tools/a11y-tree.py "$scratch/vexmoor"
