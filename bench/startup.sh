#!/usr/bin/env bash
# Start-up time, resident memory and close-to-exit time of the game next to the Qt floor,
# under a private Xvfb, interleaved runs. Splash, disclaimer and fading are off, so the
# figures are the program's own cost. The language is the caller's: LANGUAGE=de bench/startup.sh
# measures the German game. Usage: bench/startup.sh [-n RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
runs=9
[[ "${1:-}" == "-n" ]] && runs="$2"

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
cmake -S "$root" -B build/bench-floor -DCMAKE_BUILD_TYPE=Release -DVEXMOOR_TESTS=ON >/dev/null
cmake --build build/bench-floor --target qt-floor makestat >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/floor"
. tools/lib.sh
# the game's portable folder, as the tools make one: splash, fades and disclaimer off
vexmoor_portable_folder build/release/vexmoor "$work/game" Bench Remote Bench
build/bench-floor/bench/makestat "$work/game/"
cp build/bench-floor/bench/qt-floor/qt-floor "$work/floor/"
cat > "$work/targets" <<TARGETS
vexmoor | Vexmoor v2.0 | $work/game | $work/game/vexmoor
qt-floor | Qt floor | $work/floor | $work/floor/qt-floor
TARGETS
bench/tools/measure-startup.sh -n "$runs" -f "$work/targets"
