#!/usr/bin/env bash
# Soak run: the game built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included) plays many levels headless, the built-in driver mixing random swipes into its
# steering, once per seed, the seeds side by side up to the cores; then tools/soak_check.py
# checks each run and prints a summary. It fails when any run has a problem, a level that
# never ended included.
#
#   tools/soak.sh                 4 seeds (1 to 4) of 100 levels each, build in build-asan/
#   SOAK_SEEDS=8 SOAK_LEVELS=50 SOAK_SEED=7 tools/soak.sh     seeds 7 to 14, 50 levels each
#
# What each run left (level lines, stderr, trace, data folder) stays in
# build-asan/soak/seed-N/.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${SOAK_LEVELS:-100}
seeds=${SOAK_SEEDS:-4}
first=${SOAK_SEED:-1}
build=${SOAK_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
out="$build/soak"

case "$seeds$levels$first" in
  *[!0-9]*) echo "soak: SOAK_SEEDS, SOAK_LEVELS and SOAK_SEED must be whole numbers" >&2; exit 2 ;;
esac
[ "$seeds" -ge 1 ] && [ "$levels" -ge 1 ] || { echo "soak: SOAK_SEEDS and SOAK_LEVELS must be at least 1" >&2; exit 2; }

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
export SOAK_OUT="$out" SOAK_BIN="$build/rimrush" SOAK_LEVELS_EACH="$levels"

# One seed's run and its check; the check's summary goes to the seed's summary.txt.
play_seed() {
  local seed=$1 dir="$SOAK_OUT/seed-$1" code start end
  mkdir -p "$dir"
  start=$(date +%s.%N)
  set +e
  # The game-time limit only ends a run in which some level never finishes.
  "$SOAK_BIN" run --headless --autoplay --random-swipes --levels "$SOAK_LEVELS_EACH" \
    --seed "$seed" --max-seconds $((SOAK_LEVELS_EACH * 120)) --stats --data-dir "$dir/data" \
    --trace "$dir/trace.jsonl" >"$dir/levels.txt" 2>"$dir/stderr.txt"
  code=$?
  end=$(date +%s.%N)
  "$SOAK_BIN" prefs --data-dir "$dir/data" list >"$dir/prefs.txt" 2>>"$dir/stderr.txt"
  python3 tools/soak_check.py --levels "$SOAK_LEVELS_EACH" --exit-code "$code" \
    --wall "$(awk "BEGIN { print $end - $start }")" \
    --stdout "$dir/levels.txt" --stderr "$dir/stderr.txt" --trace "$dir/trace.jsonl" \
    --prefs "$dir/prefs.txt" --build-list content/build.json >"$dir/summary.txt" 2>&1
  echo $? >"$dir/check.rc"
}
export -f play_seed

parallel=$((seeds < jobs ? seeds : jobs))
echo "soak: $seeds seed(s) from $first, $levels levels each, $parallel at a time"
seq "$first" $((first + seeds - 1)) | xargs -P "$parallel" -I{} bash -c 'play_seed {}'

failed=0
for seed in $(seq "$first" $((first + seeds - 1))); do
  dir="$out/seed-$seed"
  echo "== seed $seed"
  sed 's/^/  /' "$dir/summary.txt"
  [ "$(cat "$dir/check.rc" 2>/dev/null)" = 0 ] || failed=$((failed + 1))
done
python3 tools/soak_check.py --total "$out"/seed-*/summary.txt
if [ "$failed" -gt 0 ]; then
  echo "soak: FAILED for $failed of $seeds seed(s)"
  exit 1
fi
echo "soak: OK for all $seeds seed(s)"
