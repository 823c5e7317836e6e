#!/usr/bin/env bash
# Renders the application icon (data/icons/org.example.vexmoor.svg) into the PNG sizes of the
# hicolor theme under data/icons/hicolor/. Run it after changing the SVG and commit the PNGs:
# the build and CI then need no SVG renderer. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
svg=data/icons/org.example.vexmoor.svg
for size in 16 22 24 32 48 64 128 256; do
    out=data/icons/hicolor/${size}x${size}/apps/org.example.vexmoor.png
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --output "$out" "$svg"
done
