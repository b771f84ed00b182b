#!/usr/bin/env bash
# The browser build: libraries once (libs.sh), then the game with em++ into build-web/:
# index.html, rimrush.js, rimrush.wasm and rimrush.data (the packaged content).
#   build.sh [OUT] [JOBS]       OUT defaults to build-web
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd); JOBS=${2:-2}
command -v em++ >/dev/null || { echo "web: em++ not found (bash scripts/deps.sh web installs emscripten)" >&2; exit 1; }
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # the optimizer's Node modules, offline
bash "$root/scripts/web/libs.sh" "$OUT/libs" "$JOBS"
P=$OUT/libs/prefix
fonts=/usr/share/fonts/truetype/dejavu
[ -f "$fonts/DejaVuSans.ttf" ] || { echo "web: $fonts/DejaVuSans.ttf missing (package fonts-dejavu-core)" >&2; exit 1; }
{
  # The coroutine header stands in for the one this C++ library lacks; exceptions are on so
  # that the engine catches what scenes throw, as on the desktop.
  PKG_CONFIG_LIBDIR=$P/lib/pkgconfig emcmake cmake -S "$root" -B "$OUT/cmake" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DRIMRUSH_TESTS=OFF -DRIMRUSH_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-isystem $root/app/web/include -fexceptions -Wno-deprecated-experimental-coroutine" \
    -DCMAKE_FIND_ROOT_PATH="$P" -DCMAKE_PREFIX_PATH="$P" \
    -Dnlohmann_json_DIR="$P/share/cmake/nlohmann_json" -Dbox2d_DIR="$P/lib/cmake/box2d" \
    -DSQLite3_INCLUDE_DIR="$P/include" -DSQLite3_LIBRARY="$P/lib/libsqlite3.a" \
    -DRIM_RECAST_INCLUDE_DIR="$P/include/recastnavigation" -DRIM_RECAST_LIB="$P/lib/libRecast.a" \
    -DRIM_DETOUR_LIB="$P/lib/libDetour.a" -DRIM_DETOUR_CROWD_LIB="$P/lib/libDetourCrowd.a" \
    -DRIM_WEB_PREFIX="$P" -DRIM_WEB_FONTS="$fonts" >"$OUT/configure.log" 2>&1 \
    || { echo "web: configure failed, see $OUT/configure.log" >&2; rm -f "$OUT/cmake/build.ninja"; exit 1; }
}
PKG_CONFIG_LIBDIR=$P/lib/pkgconfig cmake --build "$OUT/cmake" -j "$JOBS" --target rimrush
cp "$OUT"/cmake/out/rimrush.{js,wasm,data} "$OUT/"
cp "$root/app/web/index.html" "$OUT/"
echo "web: $OUT/index.html ($(du -k "$OUT/rimrush.wasm" | cut -f1) KiB wasm)"
