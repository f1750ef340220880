#!/bin/sh
# Draws the two programs' icons with ImageMagick and writes them as .ico files
# into resources/, each with 16, 20, 24, 28, 32, 40, 48, 56, 64 and 256 pixel
# images of one drawing: the sizes of a small and a large icon at 100, 125,
# 150, 175 and 200 % scaling. The .ico files are committed; run this again
# only to change the drawing.
#   pellix.ico   "APP_ICON" of the calculator: a desk calculator with its
#                paper tape running out of the top.
#   install.ico  "PELLIX" of the installer: the same calculator with a disk.
#
# The drawing is made of pixel blocks on the 32-pixel grid, and every size
# but 16 is drawn from it anew with its blocks on that size's own pixels, so
# each image is sharp. A line is
#   box FILL LINE X0 Y0 X1 Y1 [R]   a block with an outline one pixel wide
#                                   (corners rounded by R)
#   block FILL X0 Y0 X1 Y1          a filled block without outline
# where X0..X1 and Y0..Y1 are the pixels it covers at 32. The 16-pixel image
# is the 32-pixel one halved, whose single pixel lines a drawing at 16 would
# blur.
set -e
out=$(cd "$(dirname "$0")/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

calculator="
box #fffdf0 #8a8470 10 1 21 14
block #303030 15 3 19 3
block #303030 13 5 19 5
block #c02020 14 7 19 7
block #303030 12 9 19 9
block #303030 16 11 19 11
box #3a4a6b #1c2436 4 12 27 30 3
box #cfe3c0 #26301e 7 15 24 19
block #26301e 17 17 22 17
block #dde3ee 7 22 9 23
block #dde3ee 12 22 14 23
block #dde3ee 17 22 19 23
block #dde3ee 7 26 9 27
block #dde3ee 12 26 14 27
block #dde3ee 17 26 19 27
block #f08a24 22 22 24 27"

disk="
box #203070 #101838 18 18 31 31
block #c8c8c8 21 18 28 23
block #203070 25 19 26 22
block #ffffff 20 26 29 31"

# The ImageMagick primitives of the drawing at <size> pixels. A block covers
# the pixels from its first pixel's left edge to its last pixel's right edge,
# both scaled and rounded to whole pixels; an outline is as wide as one
# pixel at 32 scaled (at least one) and runs inside the block's edge.
primitives() {  # primitives <size> <drawing>
  echo "$2" | awk -v size="$1" '
    function edge(v) { return int(v * size / 32 + 0.5) }
    NF == 0 { next }
    $1 == "block" {
      x0 = edge($3); y0 = edge($4); x1 = edge($5 + 1) - 1; y1 = edge($6 + 1) - 1
      if (x1 < x0) x1 = x0; if (y1 < y0) y1 = y0
      printf "stroke none fill %s rectangle %d,%d %d,%d\n", $2, x0, y0, x1, y1
    }
    $1 == "box" {
      x0 = edge($4); y0 = edge($5); x1 = edge($6 + 1) - 1; y1 = edge($7 + 1) - 1
      w = edge(1); if (w < 1) w = 1
      # The outline is centred on a line half its width inside the block.
      inset = (w - 1) / 2
      r = NF >= 8 ? $8 * size / 32 : 0
      shape = r > 0 ? "roundrectangle" : "rectangle"
      corner = r > 0 ? sprintf(" %g,%g", r, r) : ""
      printf "fill %s stroke %s stroke-width %d %s %g,%g %g,%g%s\n", $2, $3, w, shape,
             x0 + inset, y0 + inset, x1 - inset, y1 - inset, corner
    }'
}

draw() {  # draw <file> <size> <drawing>
  convert -size "$2x$2" xc:none -draw "$(primitives "$2" "$3")" "$1"
}

for name in pellix install; do
  if [ $name = pellix ]; then drawing=$calculator; else drawing="$calculator $disk"; fi
  images=""
  for size in 256 64 56 48 40 32 28 24 20; do
    draw "$tmp/$name$size.png" $size "$drawing"
    images="$images $tmp/$name$size.png"
  done
  convert "$tmp/${name}32.png" -filter box -resize 16x16 "$tmp/${name}16.png"
  # The 256-pixel image is kept as PNG inside the .ico, in 8 bits a channel
  # as every reader of icons takes it.
  mogrify -depth 8 "$tmp/${name}256.png"
  convert $images "$tmp/${name}16.png" "$out/$name.ico"
done
