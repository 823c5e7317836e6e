#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all, offscreen.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

vexmoor_install_missing "${VEXMOOR_BUILD_PACKAGES[@]}" "${VEXMOOR_TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
