#!/bin/bash
# Takes the README's screenshots of level 1 under a virtual X server (xvfb-run) with the
# built-in driver: the start screen, mid-run, the finish row and the level complete panel.
# Frames are counted at a fixed 1/60 s, so the same frame is the same moment on any machine.
#   tools/screenshots.sh [OUT_DIR]      (default docs/screenshots; needs build/rimrush)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
bin="${RIMRUSH_BIN:-$root/build/rimrush}"
[ -x "$bin" ] || { echo "screenshots: build the game first (make build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is not installed" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

shot() {  # name frames [extra flags]
    local name=$1 frames=$2
    shift 2
    mkdir -p "$tmp/$name"
    xvfb-run -a -s '-screen 0 540x960x24' "$bin" play --fixed-step --frames "$frames" \
        --screenshot "$out/$name.png" --data-dir "$tmp/$name" "$@" >"$tmp/$name.log" 2>&1 ||
        { echo "screenshots: $name failed, see below" >&2; cat "$tmp/$name.log" >&2; exit 1; }
    echo "$out/$name.png"
}

shot start 120
shot mid-run 500 --autoplay
shot finish-row 950 --autoplay
shot level-complete 1140 --autoplay
