#!/bin/sh
# Draws the two programs' icons with ImageMagick and writes them as .ico files
# (32x32 and 16x16) into resources/. The .ico files are committed; run this
# again only to change the drawing.
#   pellix.ico   "APP_ICON" of the calculator: a desk calculator with its
#                paper tape running out of the top.
#   install.ico  "PELLIX" of the installer: the same calculator with a disk.
set -e
out=$(cd "$(dirname "$0")/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

calculator="
  fill #fffdf0 stroke #8a8470 rectangle 10,1 21,14
  stroke none fill #303030
  rectangle 15,3 19,3  rectangle 13,5 19,5  fill #c02020 rectangle 14,7 19,7
  fill #303030 rectangle 12,9 19,9  rectangle 16,11 19,11
  fill #3a4a6b stroke #1c2436 roundrectangle 4,12 27,30 3,3
  fill #cfe3c0 stroke #26301e rectangle 7,15 24,19
  stroke none fill #26301e rectangle 17,17 22,17
  fill #dde3ee
  rectangle 7,22 9,23  rectangle 12,22 14,23  rectangle 17,22 19,23
  rectangle 7,26 9,27  rectangle 12,26 14,27  rectangle 17,26 19,27
  fill #f08a24 rectangle 22,22 24,27"

disk="
  fill #203070 stroke #101838 rectangle 18,18 31,31
  stroke none fill #c8c8c8 rectangle 21,18 28,23  fill #203070 rectangle 25,19 26,22
  fill #ffffff rectangle 20,26 29,31"

draw() {  # draw <file> <primitives>
  convert -size 32x32 xc:none -draw "$2" "$1"
}

draw "$tmp/pellix32.png" "$calculator"
draw "$tmp/install32.png" "$calculator $disk"
for name in pellix install; do
  convert "$tmp/${name}32.png" -filter box -resize 16x16 "$tmp/${name}16.png"
  convert "$tmp/${name}32.png" "$tmp/${name}16.png" "$out/$name.ico"
done
