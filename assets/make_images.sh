#!/bin/bash
# Renders the raster assets from their SVG sources.
# Needs: librsvg2-bin (rsvg-convert), pngquant, optipng.
set -euo pipefail
cd "$(dirname "$0")"
for tool in rsvg-convert pngquant optipng; do
    command -v "$tool" >/dev/null || { echo "make_images.sh: $tool is missing" >&2; exit 1; }
done

for name in assessments_thumbnail prescriptions_thumbnail; do
    rsvg-convert -w 600 -h 600 "src/$name.svg" -o "$name.png"
done

# The small logo sits on light footers, so it is the white wordmark drawn in navy;
# 48 px high is 3x its 16-point display height.
sed 's/#FFFFFF/#172957/g' tavo_logo_white.svg | rsvg-convert -h 48 -o tavo_logo_small.png

for png in assessments_thumbnail.png prescriptions_thumbnail.png tavo_logo_small.png; do
    # 98/99: the palette version would be larger or worse, so the full-colour file stays
    pngquant --force --skip-if-larger --quality 80-100 --strip --output "$png" -- "$png" || [ $? -ge 98 ]
    optipng -quiet -o5 -strip all "$png"
done
ls -l assessments_thumbnail.png prescriptions_thumbnail.png tavo_logo_small.png
