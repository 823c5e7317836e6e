# Shared by run.sh and test.sh: installs the Debian packages that are missing.
# Usage: vexmoor_install_missing PACKAGE...
vexmoor_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them as root with:" >&2
        echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-tools-dev and qt6-l10n-tools make the translations; qt6-translations-l10n holds Qt's own texts
# (Yes, No, the file dialog) in the player's language; libavahi-client-dev: the headers of Avahi's
# client library, which the game loads when it first looks for or announces a duel on the local network;
# libminiupnpc-dev and libnatpmp-dev: the headers of the two libraries that ask a home router to
# forward the duel's port, loaded when a host first opens a duel to the internet (and the libraries);
# qt6-multimedia-dev: Qt Multimedia, which the sound player plugin links (the game loads the plugin
# on its first sound; libqt6multimedia6 speaks to the desktop's PulseAudio or PipeWire server)
VEXMOOR_BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libxcb1-dev libavahi-client-dev
                        libminiupnpc-dev libnatpmp-dev libminiupnpc17 libnatpmp1
                        fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev)
# the validators of the desktop entry and the metainfo; the local-network duel's two machines
# (network namespaces with a D-Bus and an avahi-daemon of their own each, avahi-browse to look);
# strace to kill the program at each step of a write; nftables and python3 for the duel over a bad
# link (packets lost and sent twice, and a relay that splits and bunches the stream); miniupnpd-nftables
# for the internet duel's home router (its service is never started: the test runs its own, in a
# network namespace); fonts-cantarell, GNOME's font, for the check that a desktop's own font leaves
# the windows as they are; pulseaudio and pulseaudio-utils for the sound test's private sound server
# with a null sink, and parec to record what reached it
VEXMOOR_TEST_PACKAGES=(desktop-file-utils appstream iproute2 util-linux dbus-daemon avahi-daemon avahi-utils
                       libavahi-client3 strace nftables python3 miniupnpd-nftables fonts-cantarell
                       pulseaudio pulseaudio-utils)
# packaging (cpack --preset deb): dpkg-shlibdeps finds the .deb's dependencies
VEXMOOR_PACKAGE_PACKAGES=(dpkg-dev file)

# What a screen reader sees (tools/a11y-check.sh): a private X server and D-Bus session, the AT-SPI
# registry and its Python binding, and xdotool to play by keys (also tools/play-by-keys.sh, which
# takes its screenshots with xwd and imagemagick).
VEXMOOR_A11Y_PACKAGES=(xvfb xauth xdotool dbus at-spi2-core python3-pyatspi x11-apps imagemagick)
