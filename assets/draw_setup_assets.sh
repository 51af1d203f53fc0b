#!/usr/bin/env bash
# Draws the setup program's pictures with ImageMagick: the picture of its window
# (setup_picture.jpg, 169 x 102) and its file icon (setup_icon.ico: 32 x 32 in 2 colours,
# 32 x 32 and 16 x 16 in 16 colours). The drawn files are committed; run this after a change.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The window's picture: a parcel with a small calculator on it, under the program's name.
convert -size 169x102 gradient:'#1d3f8a-#5d8fd8' \
    -fill '#c89b5c' -stroke '#5a3d17' -strokewidth 1 \
    -draw 'polygon 20,46 62,34 104,46 62,58' \
    -fill '#a87a3e' -draw 'polygon 20,46 62,58 62,94 20,82' \
    -fill '#8d6330' -draw 'polygon 62,58 104,46 104,82 62,94' \
    -fill '#e9e4d8' -stroke '#303030' -draw 'roundrectangle 112,30 156,90 4,4' \
    -fill '#9fc99a' -stroke none -draw 'rectangle 117,35 151,47' \
    -fill '#505860' \
    -draw 'rectangle 117,52 124,58 rectangle 130,52 137,58 rectangle 143,52 151,58' \
    -draw 'rectangle 117,63 124,69 rectangle 130,63 137,69 rectangle 143,63 151,69' \
    -draw 'rectangle 117,74 124,80 rectangle 130,74 137,80' \
    -fill '#d05030' -draw 'rectangle 143,74 151,85' \
    -fill white -font DejaVu-Sans-Bold -pointsize 15 -draw "text 8,20 'Quorvane Setup'" \
    -quality 90 setup_picture.jpg

# The file icon: an arrow into a box, in the three forms of the icon.
draw_icon() {  # draw_icon SIZE COLOURS OUT
    local s=$1
    convert -size 32x32 xc:white \
        -fill '#c89b5c' -stroke black -strokewidth 1 -draw 'rectangle 4,16 27,29' \
        -fill '#1d3f8a' -stroke black -draw 'polygon 12,2 19,2 19,10 25,10 15.5,19 6,10 12,10' \
        -resize "${s}x${s}" +dither -colors "$2" -type Palette "$3"
}
draw_icon 32 2 "$work/icon32_2.bmp"
draw_icon 32 16 "$work/icon32_16.bmp"
draw_icon 16 16 "$work/icon16_16.bmp"
convert "$work/icon32_2.bmp" "$work/icon32_16.bmp" "$work/icon16_16.bmp" setup_icon.ico
