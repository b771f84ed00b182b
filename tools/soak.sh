#!/usr/bin/env bash
# Soak run: the game built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included) plays many levels headless, the built-in driver mixing random swipes into its
# steering; then tools/soak_check.py checks the run and prints a summary.
#
#   tools/soak.sh            300 levels, seed 1, build in build-asan/
#   SOAK_LEVELS=50 SOAK_SEED=7 tools/soak.sh
#
# What the run left (level lines, stderr, trace, data folder) stays in build-asan/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${SOAK_LEVELS:-300}
seed=${SOAK_SEED:-1}
build=${SOAK_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
out="$build/soak"

echo "soak: building $build (address,undefined)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIMRUSH_WERROR=ON \
  -DRIMRUSH_SANITIZE=address,undefined -DRIMRUSH_TESTS=OFF -DRIMRUSH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target rimrush | grep -v '^\[' || true
[ -x "$build/rimrush" ] || { echo "soak: the build failed" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
# Stop at the first report of any kind, with its stack; a leak at exit is a report too.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1"
export LSAN_OPTIONS="report_objects=1"
export RIMRUSH_CONTENT="$PWD/content"

echo "soak: $levels levels, seed $seed"
start=$(date +%s.%N)
set +e
# The game-time limit only ends a run in which some level never finishes.
"$build/rimrush" run --headless --autoplay --random-swipes --levels "$levels" --seed "$seed" \
  --max-seconds $((levels * 120)) --stats --data-dir "$out/data" --trace "$out/trace.jsonl" \
  >"$out/levels.txt" 2>"$out/stderr.txt"
code=$?
set -e
end=$(date +%s.%N)
"$build/rimrush" prefs --data-dir "$out/data" list >"$out/prefs.txt" 2>>"$out/stderr.txt" || true

exec python3 tools/soak_check.py --levels "$levels" --exit-code "$code" \
  --wall "$(awk "BEGIN { print $end - $start }")" \
  --stdout "$out/levels.txt" --stderr "$out/stderr.txt" --trace "$out/trace.jsonl" \
  --prefs "$out/prefs.txt" --build-list content/build.json
