#!/usr/bin/env bash
# Regenerates the pictures in data/ from their SVG sources in art/.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
# The output carries no metadata or timestamps, so the same tools give the same files.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/art"
data="$root/data"

for tool in rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$data"

# Circuit pictures: 500 by 250, flattened on white, baseline JPEG at quality 92
# without chroma subsampling, so that the thin black lines and labels stay sharp.
for name in RLC1 RLC2; do
  rsvg-convert --format=png --output="$tmp/$name.png" "$art/$name.svg"
  convert "$tmp/$name.png" -background white -flatten -strip \
    -type TrueColor -interlace none -sampling-factor 1x1 -quality 92 "$data/$name.jpg"
done

# Evaluation pictures: 31 by 31, 8-bit RGBA with a transparent background.
for name in correct false; do
  rsvg-convert --format=png --output="$tmp/$name.png" "$art/$name.svg"
  convert "$tmp/$name.png" -strip -define png:exclude-chunks=date,time \
    "PNG32:$data/$name.png"
done

for f in RLC1.jpg RLC2.jpg correct.png false.png; do
  identify -format "%f: %wx%h %m %[channels]\n" "$data/$f"
done
