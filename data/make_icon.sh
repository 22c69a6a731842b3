#!/usr/bin/env bash
# Draws MSFicone.ico, the icon menu_window loads: a small window with a
# pointer on it, 32 x 32 and 16 x 16. ImageMagick stores entries of these
# sizes uncompressed (BMP format), which every icon reader accepts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
convert -size 32x32 xc:none \
  -fill '#d8dde6' -stroke '#1f3a68' -strokewidth 1 -draw "rectangle 2,4 29,27" \
  -fill '#1f3a68' -stroke none -draw "rectangle 2,4 29,9" \
  -fill '#ffffff' -draw "rectangle 24,6 27,7" \
  -fill '#e8772e' -stroke '#7a3a10' -draw "polygon 11,12 11,25 14,22 17,27 19,26 16,21 20,21" \
  \( +clone -resize 16x16 \) \
  MSFicone.ico
