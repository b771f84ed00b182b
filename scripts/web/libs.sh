#!/usr/bin/env bash
# The browser build's libraries, built once: fetches the Debian sources and compiles them with
# em++ into OUT/prefix, then leaves a stamp so that later builds reuse them.
#   libs.sh OUT [JOBS]     (OUT: e.g. build-web/libs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
OUT=$(mkdir -p "$1" && cd "$1" && pwd); JOBS=${2:-2}
stamp="$OUT/prefix/.built"
# A change to the scripts rebuilds; otherwise the cache stands.
want=$(cat "$here/fetch_sources.sh" "$here/build_libs.sh" | sha1sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then exit 0; fi
echo "web: building Bullet, Box2D, Recast/Detour and SQLite for the browser (once, cached in $OUT)"
rm -rf "$OUT/prefix"
[ -d "$OUT/sources/src" ] && [ -n "$(ls "$OUT/sources/src")" ] || bash "$here/fetch_sources.sh" "$OUT/sources" >/dev/null
bash "$here/build_libs.sh" "$OUT/sources/src" "$OUT" "$JOBS" >/dev/null
echo "$want" > "$stamp"
