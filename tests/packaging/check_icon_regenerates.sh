#!/usr/bin/env bash
# The committed icon files must be what tools/make-icon.sh makes from art/icon/quorvel.svg,
# so that an edit of the drawing is never shipped without its PNGs and ICO.
set -euo pipefail
src=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$src/tools/make-icon.sh" "$out"
status=0
for f in quorvel.ico hicolor/scalable/apps/quorvel.svg hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quorvel.png; do
  if ! cmp -s "$out/$f" "$src/app/icons/$f"; then
    echo "FAIL: app/icons/$f is not what tools/make-icon.sh makes; run it and commit the result" >&2
    status=1
  fi
done
exit $status
