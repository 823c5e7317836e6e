#!/usr/bin/env bash
# Two computer opponents duel each other a thousand times on loopback (a free port on
# 127.0.0.1): time per duel, and the resident memory and CPU time of both processes at the first
# and at the last duel. Usage: bench/opponent_duels.sh [--games N] [--gap MS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target vexmoor-opponent >/dev/null
exec /usr/bin/python3 bench/tools/opponent_duels.py build/bench/vexmoor-opponent "$@"
