#!/usr/bin/env bash
# Regenerates the application icon from art/icon/quorvel.svg:
#   app/icons/hicolor/<N>x<N>/apps/quorvel.png (N = 16 32 48 64 128 256),
#   app/icons/hicolor/scalable/apps/quorvel.svg and app/icons/quorvel.ico (Windows MAINICON).
# Usage: tools/make-icon.sh [output folder, default app/icons]
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. The output is byte-for-byte reproducible:
# the ICO is put together here from the PNGs, since ImageMagick's ICO writer changes between its
# Debian updates (deb12u17 stores the 256 px image uncompressed, 370 KB instead of 110 KB).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
svg=$root/art/icon/quorvel.svg
out=${1:-$root/app/icons}
sizes=(256 128 64 48 32 16)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# At 16 and 32 px the SVG's simplified drawing replaces the detailed one.
printf '.full { display: none !important; }\n.small { display: inline !important; }\n' >"$work/small.css"

mkdir -p "$out/hicolor/scalable/apps"
cp "$svg" "$out/hicolor/scalable/apps/quorvel.svg"
pngs=()
for n in "${sizes[@]}"; do
  style=()
  [ "$n" -le 32 ] && style=(--stylesheet "$work/small.css")
  rsvg-convert "${style[@]}" --width "$n" --height "$n" --format png "$svg" --output "$work/raw-$n.png"
  dir=$out/hicolor/${n}x${n}/apps
  mkdir -p "$dir"
  # PNG32: always 8-bit RGBA, never a palette, so that every ICO image is 32 bits per pixel.
  convert "$work/raw-$n.png" -strip -define png:exclude-chunks=date,time,tIME "PNG32:$dir/quorvel.png"
  pngs+=("$dir/quorvel.png")
done

# Little-endian integers as raw bytes.
le16() { printf "\\$(printf '%03o' $(($1 & 255)))\\$(printf '%03o' $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
# An ICO whose images are the PNGs themselves, which Windows reads at every size since Vista:
# the header, one directory entry per image, then the images.
{
  le16 0; le16 1; le16 ${#pngs[@]}
  offset=$((6 + 16 * ${#pngs[@]}))
  for i in "${!pngs[@]}"; do
    n=${sizes[$i]} length=$(stat -c %s "${pngs[$i]}")
    le16 $(((n & 255) | (n & 255) << 8)) # width and height, 0 meaning 256
    le16 0                               # no palette
    le16 1; le16 32                      # planes, bits per pixel
    le32 "$length"; le32 "$offset"
    offset=$((offset + length))
  done
  cat "${pngs[@]}"
} >"$out/quorvel.ico"
