#!/usr/bin/env bash
# Builds and runs the host's benchmarks and prints their figures, each as a ratio against a
# floor measured in the same run:
#   - the store: lookup time per key; resolve+decode MB/s per kind beside Brotli's own decoder
#     and memcpy of the same bytes;
#   - start-up: process start to the `load` event of index.html, and memory of the host and its
#     WebKit processes, against a bare WebKitGTK program (interleaved runs).
# BUILD (default build-bench) is the build folder; SITE_OUT where the site is built (default
# www/dist); STARTUP_RUNS the number of interleaved start-up pairs (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-bench}
SITE_OUT=${SITE_OUT:-$PWD/www/dist}
bash scripts/deps.sh --test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DALVORIM_TESTS=OFF -DALVORIM_BENCH=ON \
  -DALVORIM_SITE_OUT="$SITE_OUT" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target alvorim bench_store bare_webkit >/dev/null

echo "== armazenamento"
"$BUILD/app/desktop/bench/bench_store" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2
echo
echo "== início"
ALV_HOST_BIN="$BUILD/app/desktop/alvorim" ALV_BARE_BIN="$BUILD/app/desktop/bench/bare_webkit" \
  ALV_DIST="$SITE_OUT" node app/desktop/bench/startup.js "${STARTUP_RUNS:-8}"

# The site's own benchmarks (each prints its figures against its own floor).
for b in tests/bench/*.js; do
  [[ -f $b ]] || continue
  echo
  echo "== $(basename "$b" .js)"
  ALV_DIST="$SITE_OUT" node "$b"
done
