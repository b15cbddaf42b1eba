#!/usr/bin/env bash
# Renders the terrain pictures of Korbelin from the SVG sources in src/:
#   src/classN.svg -> classN.png (722 x 194) and gif/N.gif (361 x 97), N = 1..8.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
mkdir -p gif

for n in 1 2 3 4 5 6 7 8; do
    svg="src/class$n.svg"
    png="class$n.png"
    rsvg-convert --width 722 --height 194 --format png "$svg" --output "$png.tmp"
    # A spot the picture leaves unpainted would turn black once alpha is dropped.
    if [ "$(identify -format '%[opaque]' "$png.tmp")" != true ]; then
        echo "render.sh: $svg leaves part of the picture transparent" >&2
        rm -f "$png.tmp"
        exit 1
    fi
    # Flat colours and gradients: an opaque 8-bit RGB PNG, best zlib level, no metadata.
    convert "$png.tmp" -alpha off -strip -define png:color-type=2 -define png:bit-depth=8 \
        -quality 95 "PNG24:$png"
    rm -f "$png.tmp"
    convert "$png" -resize 361x97! -strip "gif/$n.gif"
    echo "$png $(identify -format '%wx%h' "$png")  gif/$n.gif $(identify -format '%wx%h' "gif/$n.gif")"
done
