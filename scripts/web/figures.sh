#!/usr/bin/env bash
# The browser build's figures, measured in one run beside the desktop build:
# .wasm size (raw, gzip), time to first frame and frame times in headless Chromium, and the
# desktop program's frame times under Xvfb at the same 360x640 size, autoplaying level 1.
#   figures.sh [BUILD_WEB_DIR] [DESKTOP_BIN]    (needs make web and make build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
bin=${2:-$root/build/rimrush}
[ -f "$web/rimrush.wasm" ] || { echo "figures: make web first" >&2; exit 1; }
[ -x "$bin" ] || { echo "figures: make build first" >&2; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

kib() { echo "$(( ($1 + 512) / 1024 )) KiB"; }
wasm=$(stat -c %s "$web/rimrush.wasm"); wasm_gz=$(gzip -9 -c "$web/rimrush.wasm" | wc -c)
js=$(stat -c %s "$web/rimrush.js"); js_gz=$(gzip -9 -c "$web/rimrush.js" | wc -c)
data=$(stat -c %s "$web/rimrush.data"); data_gz=$(gzip -9 -c "$web/rimrush.data" | wc -c)

RIMRUSH_WEB_SHOTS=$tmp/shots bash "$root/tests/web/run.sh" "$web" >"$tmp/web.log" 2>&1 \
  || { cat "$tmp/web.log"; echo "figures: the page test failed" >&2; exit 1; }
read -r first fps work < <(python3 -c "import json,sys; f=json.load(open(sys.argv[1])); print(f['firstFrameMs'], f['webFramesPerSecond'], f['webFrameWorkMsMedian'])" "$web/figures.json")

# Desktop: the difference between a short and a long run is the frames' own cost.
desk() {  # frames -> "wall_seconds cpu_seconds"
  mkdir -p "$tmp/d$1"
  /usr/bin/time -f "%e %U %S" -o "$tmp/t$1" xvfb-run -a -s '-screen 0 540x960x24' "$bin" play \
    --autoplay --fixed-step --frames "$1" --width 360 --height 640 --data-dir "$tmp/d$1" >/dev/null 2>&1
  awk '{print $1, $2 + $3}' "$tmp/t$1"
}
read -r w1 c1 < <(desk 120); read -r w2 c2 < <(desk 720)
python3 - "$wasm" "$wasm_gz" "$js" "$js_gz" "$data" "$data_gz" "$first" "$fps" "$work" "$w1" "$c1" "$w2" "$c2" <<'PY' | tee "$web/figures.txt"
import sys
wasm, wasm_gz, js, js_gz, data, data_gz = (int(x) for x in sys.argv[1:7])
first, fps, work, w1, c1, w2, c2 = (float(x) for x in sys.argv[7:14])
k = lambda b: f"{b / 1024:.0f} KiB"
print(f"rimrush.wasm      {k(wasm)} raw, {k(wasm_gz)} gzip -9")
print(f"rimrush.js        {k(js)} raw, {k(js_gz)} gzip -9")
print(f"rimrush.data      {k(data)} raw, {k(data_gz)} gzip -9 (the packaged content and fonts)")
print(f"first frame       {first:.0f} ms from the page's first script to the first drawn frame")
print(f"web frame         {1000 / fps:.1f} ms apart ({fps:.1f} fps) in headless Chromium (SwiftShader);"
      f" {work:.1f} ms of it in the game's own step and draw calls (median)")
print(f"desktop frame     {(w2 - w1) / 600 * 1000:.1f} ms apart under Xvfb (Mesa llvmpipe, paced to 60 fps),"
      f" {(c2 - c1) / 600 * 1000:.1f} ms CPU per frame")
PY
