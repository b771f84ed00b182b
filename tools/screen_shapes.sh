#!/bin/bash
# Takes the start, mid-run and level complete screenshots of level 1 on phone, tablet and
# desktop screen shapes under a virtual X server, with the built-in driver at a fixed
# 1/60 s: docs/screenshots/<moment>-<width>x<height>.png.
#   tools/screen_shapes.sh [OUT_DIR]      (default docs/screenshots; needs build/rimrush)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
bin="${RIMRUSH_BIN:-$root/build/rimrush}"
[ -x "$bin" ] || { echo "screen_shapes: build the game first (make build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screen_shapes: xvfb-run is not installed" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

shot() {  # name width height frames [extra flags]
    local name=$1 w=$2 h=$3 frames=$4
    shift 4
    local file="$name-${w}x$h"
    mkdir -p "$tmp/$file"
    xvfb-run -a -s '-screen 0 2000x2500x24' "$bin" play --fixed-step --frames "$frames" \
        --width "$w" --height "$h" --screenshot "$out/$file.png" --data-dir "$tmp/$file" "$@" \
        >"$tmp/$file.log" 2>&1 ||
        { echo "screen_shapes: $file failed, see below" >&2; cat "$tmp/$file.log" >&2; exit 1; }
    echo "$out/$file.png"
}

for size in 540x960 1080x2400 768x1024 960x540 1920x1080; do
    w=${size%x*}
    h=${size#*x}
    shot start "$w" "$h" 120
    shot mid-run "$w" "$h" 500 --autoplay
    shot level-complete "$w" "$h" 1140 --autoplay
done
