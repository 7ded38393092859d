#!/usr/bin/env bash
# Installs what is missing, lints the JavaScript, builds everything and runs every test: the
# site's unit tests, the host's unit tests, the fuzz runs, the browser tests, the end-to-end tests
# of the real executable and the page tests that run in both engines. Ends with one line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
LOG=$ROOT/build/test-logs
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

bash scripts/deps.sh --test || { echo "deps: a instalação falhou"; exit 1; }
mkdir -p "$LOG"

passed=0; failed=0; broken=()
# count_tap FILE: adds the "# pass N" / "# fail N" lines of node's TAP output.
count_tap() {
  local p f
  p=$(grep -E '^# pass [0-9]+' "$1" | awk '{s+=$3} END {print s+0}')
  f=$(grep -E '^# fail [0-9]+' "$1" | awk '{s+=$3} END {print s+0}')
  passed=$((passed + p)); failed=$((failed + f))
}
stage() {  # stage NAME COMMAND...: runs a stage, keeps its log, notes a failure
  local name=$1; shift
  echo "== $name"
  local t0=$SECONDS
  if "$@" 2>&1 | tee "$LOG/$name.log"; then echo "== $name: $((SECONDS - t0)) s"; return 0; fi
  echo "== $name: falhou após $((SECONDS - t0)) s"
  broken+=("$name"); return 1
}

run_node_tests() { node --test --test-reporter=tap "$@"; }

# 1. The site: its JavaScript linted (eslint.config.js: the recommended correctness rules and the
# code's own style), built, and its unit tests.
stage lint npx --no-install eslint www/js tools tests app/desktop/bench eslint.config.js
stage site-build node tools/build-site.js
stage site-unit run_node_tests tests/unit/; count_tap "$LOG/site-unit.log"
# The contact endpoint on PHP's built-in server, its mail captured.
stage endpoint run_node_tests tests/endpoint/; count_tap "$LOG/endpoint.log"

# The host's C++ layout, as .clang-format describes it (read only: nothing is rewritten; to apply
# it, `clang-format -i` the files it names).
stage cpp-format bash -c "find app/desktop -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort | xargs clang-format --dry-run --Werror"

# 2. The host and its unit tests.
stage host-configure cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALVORIM_TESTS=ON -DALVORIM_BENCH=ON
stage host-build cmake --build build -j"$(nproc)"
if stage host-unit ctest --test-dir build --output-on-failure -j"$(nproc)"; then :; fi
p=$(grep -oE '[0-9]+ tests failed out of [0-9]+' "$LOG/host-unit.log" | awk '{print $6-$1, $1}')
if [[ -n $p ]]; then passed=$((passed + ${p% *})); failed=$((failed + ${p#* })); fi

# 3. Fuzz runs of the parsers, bounded in time.
if stage fuzz-build bash -c "cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DALVORIM_FUZZ=ON -DALVORIM_TESTS=OFF -DALVORIM_BENCH=OFF >/dev/null && cmake --build build-fuzz -j$(nproc) --target fuzz_targets"; then
  for f in build-fuzz/app/desktop/fuzz/fuzz_*; do
    [[ -x $f ]] || continue
    n=$(basename "$f")
    corpus=$ROOT/app/desktop/fuzz/corpus/${n#fuzz_}
    mkdir -p "$LOG/$n"
    if stage "$n" "$f" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 "$LOG/$n" $( [[ -d $corpus ]] && echo "$corpus" ); then
      passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
fi

# 4. Browser tests of the site in Chromium, and end-to-end tests of the real host.
# One browser per core, at most four: more than that on a small machine stretches the timings
# the pages depend on.
jobs=$(nproc); ((jobs > 4)) && jobs=4
stage browser run_node_tests --test-concurrency="$jobs" tests/browser/; count_tap "$LOG/browser.log"
stage e2e run_node_tests --test-concurrency=1 tests/e2e/; count_tap "$LOG/e2e.log"

# 5. Page behaviour where the engine matters: one body per test, run in Chromium and in the
# host just built (it embeds www/dist), one file at a time (each starts a browser and a host).
stage engines run_node_tests --test-concurrency=1 tests/engines/; count_tap "$LOG/engines.log"

# 6. The Debian package, built with a throwaway release key, validated and started unpacked.
pkg_key=$ROOT/build/test-release-key
rm -rf "$pkg_key"; mkdir -p "$pkg_key"
if stage package-build bash -c "minisign -G -W -p '$pkg_key/release.pub' -s '$pkg_key/release.key' >/dev/null && bash scripts/package.sh --pubkey '$pkg_key/release.pub'"; then
  stage package run_node_tests --test-concurrency=1 tests/package/; count_tap "$LOG/package.log"
fi

echo
if ((${#broken[@]})); then echo "stages with failures: ${broken[*]}"; fi
echo "$passed passed, $failed failed"
if ((${#broken[@]} || failed)); then exit 1; fi
exit 0
