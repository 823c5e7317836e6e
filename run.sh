#!/usr/bin/env bash
# Builds the game (release), installs it for this user under ~/.local (or $VEXMOOR_PREFIX) and
# starts the installed game. The player's files go to ~/.local/share/vexmoor, never into the
# checkout: removing build/ loses no savegame.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it from a desktop session or under Xvfb." >&2
    exit 1
fi

prefix=${VEXMOOR_PREFIX:-$HOME/.local}
vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
cmake --install build/release --prefix "$prefix" >/dev/null
echo "Installed into $prefix (program: $prefix/bin/vexmoor)"
# started from the home folder, so nothing can land in the checkout
cd "$HOME"
exec "$prefix/bin/vexmoor"
