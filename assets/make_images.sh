#!/bin/bash
# Renders the raster assets from their SVG sources.
# Needs: librsvg2-bin (rsvg-convert), optipng.
set -euo pipefail
cd "$(dirname "$0")"
for tool in rsvg-convert optipng; do
    command -v "$tool" >/dev/null || { echo "make_images.sh: $tool is missing" >&2; exit 1; }
done

# The directory shows them at 200 x 200 points: one file per device pixel ratio, so that each
# screen decodes exactly the pixels it shows (the image element picks NAME@2x.png, NAME@3x.png).
for name in assessments_thumbnail prescriptions_thumbnail; do
    rsvg-convert -w 200 -h 200 "src/$name.svg" -o "$name.png"
    rsvg-convert -w 400 -h 400 "src/$name.svg" -o "$name@2x.png"
    rsvg-convert -w 600 -h 600 "src/$name.svg" -o "$name@3x.png"
done

# The small logo sits on light footers, so it is the white wordmark drawn in navy;
# 48 px high is 3x its 16-point display height.
sed 's/#FFFFFF/#172957/g' tavo_logo_white.svg | rsvg-convert -h 48 -o tavo_logo_small.png

# Full colour, not a palette: the screens decode them at their shown size, and only full-colour
# pictures are scaled down smoothly while they are read.
pictures=(assessments_thumbnail*.png prescriptions_thumbnail*.png tavo_logo_small.png)
for png in "${pictures[@]}"; do
    optipng -quiet -o5 -strip all "$png"
done
ls -l "${pictures[@]}"
