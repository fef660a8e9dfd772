#!/usr/bin/env bash
# Draws the install menu's demo pictures into FOLDER/images (the background and the six
# button bitmaps) and makes the FOLDER/manual folder that the Manual button opens.
# Usage: make-pictures.sh FOLDER
set -euo pipefail
folder=${1:?usage: make-pictures.sh FOLDER}
mkdir -p "$folder/images" "$folder/manual"
img="$folder/images"

font=/usr/share/wine/fonts/tahomabd.ttf
text() { # text LABEL COLOUR: ImageMagick options that write LABEL centred, when the font exists
  if [ -f "$font" ]; then echo "-font $font -pointsize 20 -fill $2 -gravity center -annotate +0+0 $1"; fi
}

# Background: 480 x 470, a dark blue gradient, a lighter panel behind Install and Manual and,
# when the font is there, the product's name above them.
title=()
if [ -f "$font" ]; then
  title=(-font "$font" -fill white -pointsize 34 -gravity north -annotate +0+40 Lensora
         -fill '#a8cbe0' -pointsize 16 -annotate +0+88 'Device software')
fi
convert -size 480x470 gradient:'#1d3557'-'#0b1320' \
  -fill '#274c77' -draw 'roundrectangle 150,132 378,346 18,18' \
  -fill '#e76f51' -draw 'rectangle 0,0 479,6' \
  "${title[@]}" -quality 92 "$img/InstallBackground.jpg"

# Buttons: 160 x 44; the hover picture is lighter and has a bright border.
button() { # button NAME LABEL NORMAL HOVER
  # shellcheck disable=SC2046
  convert -size 160x44 xc:"$3" -fill none -stroke '#0b1320' -draw 'rectangle 0,0 159,43' \
    -stroke none $(text "$2" white) BMP3:"$img/$1.bmp"
  # shellcheck disable=SC2046
  convert -size 160x44 xc:"$4" -fill none -stroke '#ffd166' -strokewidth 2 \
    -draw 'rectangle 1,1 158,42' -stroke none $(text "$2" '#0b1320') BMP3:"$img/$1-2.bmp"
}
button Install Install '#2a9d8f' '#8ad3c9'
button Manual Manual '#457b9d' '#a8cbe0'
button Exit Exit '#9d4a45' '#e0a8a4'

cat >"$folder/manual/readme.txt" <<'TXT'
Lensora device software: the manual of this disc would be here.
TXT
