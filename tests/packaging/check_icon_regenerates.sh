#!/usr/bin/env bash
# The committed icon files must be what tools/make-icon.sh makes from art/icon/quorvel.svg,
# so that an edit of the drawing is never shipped without its PNGs and ICO. The images are
# compared by their sizes and pixels, so that an update of ImageMagick's encoder alone, which
# changes the bytes and nothing that is seen, does not count as a stale icon.
set -euo pipefail
src=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$src/tools/make-icon.sh" "$out"

# Every image of the file (all six of an ICO) with its size, as 8-bit RGBA.
pixels() { identify -format '%w %h\n' "$1" && convert "$1" -depth 8 rgba:- | sha256sum; }

status=0
stale() {
  echo "FAIL: app/icons/$1 is not what tools/make-icon.sh makes; run it and commit the result" >&2
  status=1
}
cmp -s "$out/hicolor/scalable/apps/quorvel.svg" "$src/app/icons/hicolor/scalable/apps/quorvel.svg" ||
  stale hicolor/scalable/apps/quorvel.svg
for f in quorvel.ico hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quorvel.png; do
  [ "$(pixels "$out/$f")" = "$(pixels "$src/app/icons/$f")" ] || stale "$f"
done
exit $status
