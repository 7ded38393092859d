#!/usr/bin/env bash
# Renders the host's icon files from the one drawing of the brand mark:
#   app/desktop/icons/alvorim.svg -> 32x32.png, 128x128.png, 128x128@2x.png, icon.ico, icon.icns
# Needs rsvg-convert (librsvg2-bin), icotool (icoutils) and png2icns (icnsutils).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=app/desktop/icons
svg=$dir/alvorim.svg
for tool in rsvg-convert icotool png2icns; do
  command -v "$tool" >/dev/null || { echo "make-icons: falta o programa $tool (rode scripts/deps.sh)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

render() { rsvg-convert --width "$1" --height "$1" --format png --output "$2" "$svg"; }
for s in 16 24 32 48 64 128 256 512; do render "$s" "$tmp/$s.png"; done

cp "$tmp/32.png" "$dir/32x32.png"
cp "$tmp/128.png" "$dir/128x128.png"
cp "$tmp/256.png" "$dir/128x128@2x.png"
# Windows icon group: 32-bit images of 16, 24, 32, 48, 64 and 256 pixels (256 stored as PNG).
icotool --create --output "$dir/icon.ico" "$tmp"/{16,24,32,48,64}.png --raw="$tmp/256.png"
# macOS icon: the sizes png2icns knows.
png2icns "$dir/icon.icns" "$tmp"/{16,32,48,128,256,512}.png >/dev/null
echo "make-icons: $(ls "$dir" | tr '\n' ' ')"
