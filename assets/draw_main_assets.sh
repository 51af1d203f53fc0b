#!/usr/bin/env bash
# Draws the main program's pictures with ImageMagick: the notice of the picture window
# (685 x 361, 24-bit uncompressed BMP) and the window icon (32 x 32 and 16 x 16, 16 colours).
# The generated files are committed beside this script; run it again after changing it.
set -euo pipefail
cd "$(dirname "$0")"

font=DejaVu-Sans
bold=DejaVu-Sans-Bold

convert -size 685x361 xc:'#fffbe8' \
    -fill '#1f3a6e' -draw 'rectangle 0,0 684,54' \
    -fill white -font "$bold" -pointsize 28 -annotate +64+38 'Quorvane' \
    -font "$font" -pointsize 15 -annotate +230+36 'the expression calculator' \
    -fill '#202020' -font "$bold" -pointsize 17 -annotate +24+96 'A friendly reminder' \
    -font "$font" -pointsize 15 \
    -annotate +24+130 'Type an expression, or build it with the keypad, and press' \
    -annotate +24+152 'Enter or "=" to see its value.' \
    -annotate +24+186 'Every result is added to the running total and written to the' \
    -annotate +24+208 'history on the right. "GT" notes the total in the history,' \
    -annotate +24+230 '"Clear" starts afresh and "Print" prints the history as a report.' \
    -annotate +24+264 'Tick "2 decimals" to see results rounded to two places.' \
    -fill '#1f3a6e' -draw 'rectangle 0,318 684,360' \
    -fill white -pointsize 14 -annotate +24+345 'Click "X" to continue.' \
    -type TrueColor -compress None BMP3:quorvane_notice.bmp

# The icon: a small calculator with a dark display and a grid of keys.
draw_icon() {  # draw_icon SIZE FILE
    local s=$1 file=$2
    convert -size 32x32 xc:'#008080' \
        -fill '#c0c0c0' -stroke black -draw 'rectangle 5,1 26,30' \
        -fill black -stroke none -draw 'rectangle 8,4 23,10' \
        -fill '#80ff80' -draw 'rectangle 16,6 21,8' \
        -fill white -stroke black \
        -draw 'rectangle 8,13 12,16' -draw 'rectangle 14,13 18,16' -draw 'rectangle 20,13 23,16' \
        -draw 'rectangle 8,19 12,22' -draw 'rectangle 14,19 18,22' -draw 'rectangle 20,19 23,22' \
        -draw 'rectangle 8,25 12,27' -draw 'rectangle 14,25 18,27' \
        -fill red -draw 'rectangle 20,25 23,27' \
        -filter point -resize "${s}x${s}" \
        +dither -colors 16 -type Palette -compress None BMP3:"$file"
}
draw_icon 32 quorvane_icon32.bmp
draw_icon 16 quorvane_icon16.bmp
