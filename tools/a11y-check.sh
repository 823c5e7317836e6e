#!/usr/bin/env bash
# Checks what a screen reader sees of the game: a private X server and D-Bus session, the game
# copied into a scratch folder, and tools/a11y-tree.py driving it over AT-SPI.
# Usage: tools/a11y-check.sh [path/to/vexmoor] [display]   (defaults: build/dev/vexmoor, :23)
set -euo pipefail
program=$(realpath "${1:-$(dirname "$0")/../build/dev/vexmoor}")
cd "$(dirname "$0")/.."
. tools/lib.sh
vexmoor_install_missing "${VEXMOOR_A11Y_PACKAGES[@]}"

export DISPLAY=${2:-:23}
[ -x "$program" ] || { echo "a11y-check: no program at $program (build it first)" >&2; exit 1; }

scratch=$(mktemp -d)
vexmoor_start_xvfb a11y-check
trap 'vexmoor_stop_xvfb; rm -rf "$scratch"' EXIT
cp "$program" "$scratch/vexmoor"
cp "$(dirname "$program")/license.txt" "$(dirname "$program")/help.txt" "$scratch/"

dbus-run-session -- /usr/bin/python3 tools/a11y-tree.py "$scratch/vexmoor"
