#!/usr/bin/env bash
# Draws ressources.ico, the icon that `./course new NOM --ressources` copies
# beside the learner's program: a sheet with a few lines of text and a
# yellow corner, 32 x 32 and 16 x 16, entries in BMP format (ImageMagick
# stores these sizes uncompressed), which every icon reader accepts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
convert -size 32x32 xc:none \
  -fill '#fdfdf8' -stroke '#2b4a2f' -strokewidth 1 -draw "polygon 6,2 21,2 27,8 27,29 6,29" \
  -fill '#f2c230' -stroke '#2b4a2f' -draw "polygon 21,2 21,8 27,8" \
  -stroke '#3d7a44' -strokewidth 2 -draw "line 10,13 23,13" -draw "line 10,18 23,18" -draw "line 10,23 18,23" \
  \( +clone -resize 16x16 \) \
  ressources.ico
