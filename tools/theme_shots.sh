#!/bin/bash
# Screenshots of one level per theme at four fixed-step moments (the start screen, mid-run,
# the finish row, the level complete panel), with the built-in driver, under xvfb-run with
# software GL. The moments come from a headless run of the same level, so they follow the
# level's length.
#   tools/theme_shots.sh [OUT_DIR] [JOBS]    (default docs/screenshots/themes, 4)
# RIMRUSH_BIN picks the program (default build/rimrush).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots/themes}"
jobs="${2:-4}"
bin="${RIMRUSH_BIN:-$root/build/rimrush}"
export RIMRUSH_CONTENT="${RIMRUSH_CONTENT:-$root/content}"
[ -x "$bin" ] || { echo "theme_shots: build the game first (make build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "theme_shots: xvfb-run is not installed" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# theme level
levels="meadow level01
desert level05
dusk level12
snow level16
gold bonus01"

: >"$tmp/list"
while read -r theme level; do
    "$bin" run --headless --autoplay --scene "$level" --levels 2 --data-dir "$tmp/h-$level" \
        --trace "$tmp/$level.jsonl" >/dev/null 2>&1
    done_at=$(grep '"level_finished"' "$tmp/$level.jsonl" | head -1 | sed 's/.*"frame":\([0-9]*\).*/\1/')
    started=$(grep '"level_started"' "$tmp/$level.jsonl" | head -1 | sed 's/.*"frame":\([0-9]*\).*/\1/')
    # The panel shows until the driver taps it; the next level loads then.
    next=$(grep '"scene_load"' "$tmp/$level.jsonl" | sed -n 3p | sed 's/.*"frame":\([0-9]*\).*/\1/')
    finish=$((done_at - 150))
    echo "$theme start 20" >>"$tmp/list"
    echo "$theme mid-run $(((started + finish) / 2))" >>"$tmp/list"
    echo "$theme finish-row $finish" >>"$tmp/list"
    echo "$theme level-complete $((next - 4))" >>"$tmp/list"
    echo "$theme $level" >>"$tmp/levels"
done <<<"$levels"

shoot() {  # theme moment frame
    local level
    level=$(grep "^$1 " "$tmp/levels" | cut -d' ' -f2)
    xvfb-run -a -s '-screen 0 540x960x24' "$bin" play --fixed-step --autoplay --scene "$level" \
        --frames "$3" --screenshot "$out/$1-$2.png" --data-dir "$tmp/p-$1-$2" \
        >"$tmp/$1-$2.log" 2>&1 || { echo "theme_shots: $1 $2 failed" >&2; cat "$tmp/$1-$2.log" >&2; return 1; }
    echo "$out/$1-$2.png (frame $3)"
}
export -f shoot
export bin out tmp
xargs -P "$jobs" -L 1 bash -c 'shoot "$@"' _ <"$tmp/list"
