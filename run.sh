#!/usr/bin/env bash
# Builds the game (release) and starts it from its build folder.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it from a desktop session or under Xvfb." >&2
    exit 1
fi

vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
cd build/release
exec ./vexmoor
