#!/usr/bin/env bash
# Installs what is missing, builds the site and the host, and starts Alvorim.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DALVORIM_TESTS=OFF -DALVORIM_BENCH=OFF >/dev/null
cmake --build build --target alvorim -j"$(nproc)"
exec ./build/app/desktop/alvorim "$@"
