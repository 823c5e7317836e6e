#!/usr/bin/env bash
# Two machines of one local network on this one: two network namespaces joined by a veth pair,
# each with its own /run, a private system D-Bus and an avahi-daemon that may use only its end of
# the pair. PROGRAM runs on the second machine (b), with VEXMOOR_LAN_PEER naming a command that
# runs a program on the first (a). The machine's own network, D-Bus and Avahi are never touched,
# and everything started here ends with the PID namespace it runs in.
# Usage: run-in-namespaces.sh PROGRAM [ARGUMENTS...]
# Exits 77 (a skip for CTest) where namespaces cannot be made: that needs root, as .ci/run has.
set -euo pipefail

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

if [ "${VEXMOOR_LAN_INSIDE:-}" != 1 ]; then
    [ "$(id -u)" -eq 0 ] || skip "the local-network duel needs root for its network namespaces (./test.sh as root, as .ci/run runs it)"
    for tool in unshare nsenter ip dbus-daemon avahi-daemon avahi-browse avahi-publish; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: ./test.sh installs it" >&2; exit 1; }
    done
    unshare --pid --fork --mount --net true 2>/dev/null ||
        skip "this machine allows no new namespaces (as in a container without CAP_SYS_ADMIN)"
    VEXMOOR_LAN_INSIDE=1 exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
fi

# PID 1 of a namespace of our own from here on, in a mount namespace of our own.
work="$(mktemp -d /tmp/vexmoor-lan.XXXXXX)"
trap 'rm -rf "$work"' EXIT
declare -A machine address4 address6
address4=([a]=192.0.2.1 [b]=192.0.2.2)          # documentation addresses: they never leave the pair
address6=([a]=2001:db8::1 [b]=2001:db8::2)

wait_for() { # wait_for SECONDS TEST...: polls until the test passes
    local tries=$(( $1 * 10 ))
    shift
    until "$@"; do
        tries=$(( tries - 1 ))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

for m in a b; do
    unshare --net --mount sh -c 'mount -t tmpfs tmpfs /run && ip link set lo up && exec sleep infinity' \
        >/dev/null 2>&1 &
    machine[$m]=$!
done
wait_for 10 test -e /proc/"${machine[b]}"/ns/net
sleep 0.2  # /run is mounted and lo is up by now, or the next steps say so
nsenter --target "${machine[a]}" --net ip link add veth-a type veth peer name veth-b netns "${machine[b]}"
for m in a b; do
    pid="${machine[$m]}"
    nsenter --target "$pid" --net ip addr add "${address4[$m]}/24" dev "veth-$m"
    nsenter --target "$pid" --net ip -6 addr add "${address6[$m]}/64" dev "veth-$m" nodad
    nsenter --target "$pid" --net ip link set "veth-$m" up

    mkdir "$work/$m"
    cat > "$work/$m/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/$m/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    cat > "$work/$m/avahi-daemon.conf" <<CONF
[server]
host-name=vexmoor-$m
use-ipv4=yes
use-ipv6=yes
allow-interfaces=veth-$m
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
    nsenter --target "$pid" --net --mount dbus-daemon --config-file="$work/$m/bus.conf" --nofork --nopidfile \
        >"$work/$m/dbus.log" 2>&1 &
    wait_for 10 test -S "$work/$m/bus" || { cat "$work/$m/dbus.log" >&2; exit 1; }
    nsenter --target "$pid" --net --mount env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$m/bus" \
        avahi-daemon --file="$work/$m/avahi-daemon.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title \
        >"$work/$m/avahi.log" 2>&1 &
done
for m in a b; do
    wait_for 20 grep -q "Server startup complete" "$work/$m/avahi.log" || { cat "$work/$m/avahi.log" >&2; exit 1; }
done

cat > "$work/on-a" <<PEER
#!/bin/sh
exec nsenter --target ${machine[a]} --net --mount env DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/a/bus "\$@"
PEER
chmod +x "$work/on-a"

status=0
nsenter --target "${machine[b]}" --net --mount env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/b/bus" \
    VEXMOOR_LAN_PEER="$work/on-a" \
    VEXMOOR_LAN_HOST_ADDRESSES="${address6[a]} ${address4[a]}" \
    VEXMOOR_LAN_CLIENT_ADDRESSES="${address6[b]} ${address4[b]}" \
    "$@" || status=$?
if [ "$status" -ne 0 ]; then
    for m in a b; do
        echo "--- avahi-daemon of machine $m" >&2
        cat "$work/$m/avahi.log" >&2
    done
fi
exit "$status"
