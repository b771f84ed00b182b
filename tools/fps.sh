#!/bin/bash
# Frames per second of the game under xvfb-run with software GL (llvmpipe), beside a window
# that only clears and swaps, in the same run, at phone sizes. The game plays level 12 with
# the built-in driver, unpaced (no vsync, no pacer), measured from frame 30 on.
#   tools/fps.sh [FRAMES] [CPUS]     CPUS: a taskset list such as 0,1 (default: all)
# Prints one line per size and multisample count: bare clear-and-swap fps, game fps,
# triangles and draw calls per frame, the longest frame (the level load included).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-600}"
cpus="${2:-}"
bin="${RIMRUSH_BIN:-$root/build/rimrush}"
bare="${RIMRUSH_CLEAR_SWAP:-$root/build/bench/gl_clear_swap}"
export RIMRUSH_CONTENT="${RIMRUSH_CONTENT:-$root/content}"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
for f in "$bin" "$bare"; do [ -x "$f" ] || { echo "fps: build $f first" >&2; exit 1; }; done
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for size in 540x960 1080x1920; do
    w=${size%x*} h=${size#*x}
    b=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bare" "$w" "$h" "$frames" 2>/dev/null |
        grep -o 'fps [0-9.]*' | cut -d' ' -f2)
    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced \
            --stats --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
done
