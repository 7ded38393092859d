#!/usr/bin/env bash
# Renders the published site's icons from the brand mark (app/desktop/icons/alvorim.svg):
#   www/img/icone.svg, icone-32.png, icone-180.png and icone-512.png (web manifest, page icons).
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
svg=app/desktop/icons/alvorim.svg
out=www/img
command -v rsvg-convert >/dev/null || { echo "make-web-icons: falta o programa rsvg-convert (rode scripts/deps.sh)" >&2; exit 1; }
mkdir -p "$out"
# The drawing without its comment, which names the host's tool.
sed '/^<!--/,/-->$/d' "$svg" > "$out/icone.svg"
for s in 32 180 512; do rsvg-convert --width "$s" --height "$s" --format png --output "$out/icone-$s.png" "$svg"; done
echo "make-web-icons: $(cd "$out" && ls icone* | tr '\n' ' ')"
