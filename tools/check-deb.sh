#!/usr/bin/env bash
# Installs the game's .deb with apt on a clean Debian 12 and starts it from its desktop entry as
# an ordinary user, under Xvfb: the program's folder (/usr/games) is not writable for that user, so
# the game must keep the player's files in ~/.local/share/vexmoor.
#
# Usage (as root, with network access to deb.debian.org):
#   tools/check-deb.sh [PACKAGE.deb]
# Without an argument it packs build/release first (cpack --preset deb). The clean system is a
# debootstrap chroot kept in build/debian12-base; every run works on a fresh copy of it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
root=$PWD

if [ "$(id -u)" -ne 0 ]; then
    echo "check-deb.sh: run it as root (it builds and enters a chroot)" >&2
    exit 1
fi

vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}" "${VEXMOOR_PACKAGE_PACKAGES[@]}" \
    debootstrap xvfb xdotool x11-apps imagemagick
deb=${1:-}
if [ -z "$deb" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release
    cpack --preset deb
    deb=$(ls -t build/release/packages/vexmoor_*.deb | head -n 1)
fi
deb=$(realpath "$deb")

base=$root/build/debian12-base
system=$root/build/debian12-check
if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi

# the X server runs here and the game reaches it through its socket folder, bound into the
# system; started before anything is mounted there, so that a server that fails leaves nothing
export DISPLAY=:${VEXMOOR_CHECK_DISPLAY:-57}
vexmoor_start_xvfb check-deb
cleanup() {
    vexmoor_stop_xvfb
    for m in tmp/.X11-unix dev/pts dev proc; do
        mountpoint -q "$system/$m" && umount "$system/$m" || true
    done
}
trap cleanup EXIT
rm -rf "$system"
cp -a "$base" "$system"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
mount --bind /dev/pts "$system/dev/pts"
cp /etc/resolv.conf "$system/etc/resolv.conf"
cp "$deb" "$system/tmp/"
in_system() { chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt installs $(basename "$deb") on a clean Debian 12"
in_system apt-get update -qq
in_system apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")"
in_system dpkg -s vexmoor | grep -E '^(Version|Depends):'
program=$(in_system dpkg -L vexmoor | grep -E '/(bin|games)/vexmoor$')
program_dir=$(dirname "$program")
echo "== the program: $program"
if in_system ldd "$program" | grep 'not found'; then
    echo "FAIL: libraries missing" >&2
    exit 1
fi

# the sound player, a plugin the game loads on its first sound, and the sounds it plays
plugin=$(in_system dpkg -L vexmoor | grep -E '/vexmoor/libvexmoor_sound\.so$' || true)
sounds=$(in_system dpkg -L vexmoor | grep -cE '/share/vexmoor/sounds/.*\.wav$' || true)
echo "== the sound player: ${plugin:-missing}, $sounds sounds"
if [ -z "$plugin" ] || [ "$sounds" -eq 0 ] || in_system ldd "$plugin" | grep 'not found'; then
    echo "FAIL: the sound player, its libraries or the sounds are missing" >&2
    exit 1
fi

# the command of the desktop entry, without field codes
desktop=$system/usr/share/applications/org.example.vexmoor.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %[fFuUdDnNickvm]//g')
echo "== Exec line: $exec_line"

mkdir -p "$system/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$system/tmp/.X11-unix"

in_system useradd --create-home player
in_system install -d -o player -m 700 /tmp/runtime-player
in_system su player -c "test ! -w $program_dir" || { echo "FAIL: $program_dir writable for the player" >&2; exit 1; }
echo "== the player starts the game from /tmp"
in_system su player -c "cd /tmp && PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/home/player DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/tmp/runtime-player timeout 15 $exec_line" \
    >"$root/build/check-deb-game.log" 2>&1 &
game=$!
# a first start says that a new statistic begins; setup.ini is written once that box is closed
sleep 5
xdotool key Return
sleep 4
xwd -root | convert xwd:- "$root/build/check-deb.png" || true
wait "$game" || true

data=$system/home/player/.local/share/vexmoor
echo "== the player's data folder:"
ls -la "$data"
status=0
if [ ! -f "$data/setup.ini" ]; then
    echo "FAIL: no setup.ini in the player's data folder" >&2
    status=1
fi
for f in setup.ini Vexmoor.stat Slot1.save; do
    if [ -e "$system$program_dir/$f" ] || [ -e "$system/tmp/$f" ]; then
        echo "FAIL: $f written outside the player's data folder" >&2
        status=1
    fi
done
echo "== game output (build/check-deb-game.log):"
cat "$root/build/check-deb-game.log"
echo "== screenshot: build/check-deb.png"
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
