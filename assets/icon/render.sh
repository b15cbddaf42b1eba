#!/usr/bin/env bash
# Renders the Korbelin application icon korbelin.svg to the hicolor theme sizes:
#   hicolor/NxN/apps/korbelin.png for N = 16 24 32 48 64 128 256.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

for n in 16 24 32 48 64 128 256; do
    dir="hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$n" --height "$n" --format png korbelin.svg --output "$dir/korbelin.png.tmp"
    # Keep the alpha channel (rounded corners); drop metadata, best zlib level.
    convert "$dir/korbelin.png.tmp" -strip -define png:color-type=6 -define png:bit-depth=8 \
        -quality 95 "PNG32:$dir/korbelin.png"
    rm -f "$dir/korbelin.png.tmp"
    echo "$dir/korbelin.png $(identify -format '%wx%h' "$dir/korbelin.png")"
done
