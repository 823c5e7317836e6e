#!/usr/bin/env bash
# Builds the game (release), installs it for this user under ~/.local (or $VEXMOOR_PREFIX) and
# starts the installed game. The player's files go to ~/.local/share/vexmoor, never into the
# checkout: removing build/ loses no savegame.
# ./run.sh --uninstall removes exactly the files the last install put there, never a player's file.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

prefix=${VEXMOOR_PREFIX:-$HOME/.local}
# the list of what was installed, kept beside the installed texts
manifest=$prefix/share/vexmoor/installed-files.txt

if [ "${1:-}" = "--uninstall" ]; then
    [ -f "$manifest" ] || { echo "run.sh: nothing to uninstall in $prefix (no $manifest)" >&2; exit 1; }
    while IFS= read -r file; do
        [ -n "$file" ] && rm -f -- "$file" && echo "Removed $file"
    done <"$manifest"
    rm -f -- "$manifest"
    if command -v update-desktop-database >/dev/null; then
        update-desktop-database -q "$prefix/share/applications" || true
    fi
    # folders only where they are left empty: the player's setup.ini, savegames and statistic stay
    for folder in "$prefix/share/vexmoor" "$prefix/share/doc/vexmoor"; do
        rmdir -- "$folder" 2>/dev/null && echo "Removed $folder/" || true
    done
    exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it from a desktop session or under Xvfb." >&2
    exit 1
fi

vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
cmake --install build/release --prefix "$prefix" >/dev/null
# CMake's list ends without a line feed
{ cat build/release/install_manifest.txt; echo; echo "$manifest"; } >"$manifest"
echo "Installed into $prefix (program: $prefix/bin/vexmoor)"
# vexmoor:// invitation links open the game: the desktop reads which program takes them from the
# cache of the applications folder (a .deb leaves this to desktop-file-utils' own trigger)
if command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$prefix/share/applications" || true
fi
# started from the home folder, so nothing can land in the checkout
cd "$HOME"
exec "$prefix/bin/vexmoor"
