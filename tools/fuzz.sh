#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60) under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang's libFuzzer (the fuzz preset).
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]      targets: inifile datafiles codec peer cp1252
# Each target starts from its seeds in fuzz/corpus/<target> and keeps what it finds in
# build/fuzz/work/<target>; an input that breaks something lands in build/fuzz/findings/<target>/.
# Copy such an input to fuzz/regressions/<target>/ once it is fixed: ./test.sh replays it.
# FUZZ_JOBS=N runs N targets at once (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(inifile datafiles codec peer cp1252)

vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The longest input each target is given. setup.ini's structure shows in a few lines: longer inputs
# (64 KB of line feeds) only slow the inifile run twentyfold, and its target ignores them.
max_len_of() {
    case $1 in
        inifile) echo 4096 ;;
        *) echo 65536 ;;
    esac
}

run_one() {
    local target=$1
    local work=build/fuzz/work/$target findings=build/fuzz/findings/$target
    mkdir -p "$work" "$findings"
    local log=build/fuzz/$target.log
    ASAN_OPTIONS=detect_leaks=0 build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" -max_len="$(max_len_of "$target")" "$work" "fuzz/corpus/$target" >"$log" 2>&1 || true
    local runs cov found
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -o 'cov: [0-9]*' || echo 'cov: ?')
    found=$(find "$findings" -type f | wc -l)
    printf '%-10s %6ss  %12s runs  %-10s  findings: %s\n' "$target" "$seconds" "$runs" "$cov" "$found"
}

jobs=${FUZZ_JOBS:-1}
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    run_one "$target" &
done
wait
