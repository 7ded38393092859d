#!/usr/bin/env bash
# Builds and runs the host's benchmarks and prints their figures, each as a ratio against a
# floor measured in the same run:
#   - the store: lookup time per key; resolve+decode MB/s per kind beside Brotli's own decoder
#     and memcpy of the same bytes;
#   - start-up: process start to the `load` event of index.html, and memory of the host and its
#     WebKit processes, against a bare WebKitGTK program (interleaved runs).
#   - the diagram's frame times in the host (as shipped, compositing forced off and on) and in
#     Chromium, against an idle page of the same engine;
#   - memory: each page alone 3 s after load, and a long session of 160 loads, against the bare
#     WebKitGTK program.
#   - the site's benchmarks in tests/bench (each in Chromium and in the host against an idle page
#     or another floor of the same run): the diagram's card following a pan, the prophecy page's
#     first frames and gestures, the genealogy's layout and gestures, the searches.
# Ends with one table, a row per target: figure, floor, ratio, met or not. The store's raw Google
# Benchmark output goes to $BUILD/bench-logs (text and JSON).
# BUILD (default build-bench) is the build folder; SITE_OUT where the site is built (default
# www/dist); STARTUP_RUNS the number of interleaved start-up rounds (default 16).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-bench}
SITE_OUT=${SITE_OUT:-$PWD/www/dist}
bash scripts/deps.sh --test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DALVORIM_TESTS=OFF -DALVORIM_BENCH=ON \
  -DALVORIM_SITE_OUT="$SITE_OUT" >/dev/null
cmake --build "$BUILD" -j"${BENCH_JOBS:-$(nproc)}" --target alvorim bench_store bare_webkit >/dev/null

LOGS=$BUILD/bench-logs
mkdir -p "$LOGS"
export ALV_BENCH_TARGETS=$LOGS/targets.jsonl
: > "$ALV_BENCH_TARGETS"
BUILD_ABS=$(cd "$BUILD" && pwd)
export ALV_HOST_BIN=$BUILD_ABS/app/desktop/alvorim ALV_BARE_BIN=$BUILD_ABS/app/desktop/bench/bare_webkit
export ALV_DIST=$SITE_OUT

echo "== armazenamento (saída do Google Benchmark em $LOGS/bench_store.txt e .json)"
"$BUILD/app/desktop/bench/bench_store" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 --benchmark_out="$LOGS/bench_store.json" --benchmark_out_format=json \
  > "$LOGS/bench_store.txt" 2>&1
sed -n '/^resumo/,$p' "$LOGS/bench_store.txt"
echo
echo "== início"
node app/desktop/bench/startup.js "${STARTUP_RUNS:-16}"
echo
echo "== memória"
node app/desktop/bench/memory.js

# The site's own benchmarks (each prints its figures against its own floor).
for b in tests/bench/*.js; do
  [[ -f $b ]] || continue
  echo
  echo "== $(basename "$b" .js)"
  node "$b"
done

echo
echo "== metas"
node tests/lib/bench-targets.js "$ALV_BENCH_TARGETS"
