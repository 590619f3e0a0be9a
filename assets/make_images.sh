#!/bin/bash
# Renders the raster assets from their SVG sources.
# Needs: librsvg2-bin (rsvg-convert), optipng.
set -euo pipefail
cd "$(dirname "$0")"
for tool in rsvg-convert optipng; do
    command -v "$tool" >/dev/null || { echo "make_images.sh: $tool is missing" >&2; exit 1; }
done

for name in assessments_thumbnail prescriptions_thumbnail; do
    rsvg-convert -w 600 -h 600 "src/$name.svg" -o "$name.png"
done

# The small logo sits on light footers, so it is the white wordmark drawn in navy;
# 48 px high is 3x its 16-point display height.
sed 's/#FFFFFF/#172957/g' tavo_logo_white.svg | rsvg-convert -h 48 -o tavo_logo_small.png

# Full colour, not a palette: the screens decode them at their shown size, and only full-colour
# pictures are scaled down smoothly while they are read.
for png in assessments_thumbnail.png prescriptions_thumbnail.png tavo_logo_small.png; do
    optipng -quiet -o5 -strip all "$png"
done
ls -l assessments_thumbnail.png prescriptions_thumbnail.png tavo_logo_small.png
