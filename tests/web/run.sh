#!/usr/bin/env bash
# The browser build's test in headless Chromium (page_test.mjs), against build-web/ served
# on loopback. Exits 77 (ctest: skipped) with the reason when the build, Chromium or Node's
# playwright-core is not there; `make web-test` and .ci/run install and build them first.
#   run.sh [BUILD_WEB_DIR]    RIMRUSH_WEB_SHOTS=DIR keeps the screenshots there
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=$(cd "${1:-$root/build-web}" 2>/dev/null && pwd) || web=""
skip() { echo "web test skipped: $1"; exit 77; }
[ -n "$web" ] && [ -f "$web/index.html" ] && [ -f "$web/rimrush.wasm" ] \
  || skip "no browser build in ${1:-build-web}/ (make web builds it)"
chromium=${RIMRUSH_CHROMIUM:-/usr/bin/chromium}
[ -x "$chromium" ] || skip "no $chromium (bash scripts/deps.sh web installs Debian's chromium)"
command -v node >/dev/null && command -v npm >/dev/null || skip "no node/npm"
# playwright-core from npm, kept beside the build; it never downloads a browser.
npm_dir=$web/npm
if [ ! -d "$npm_dir/node_modules/playwright-core" ] || ! cmp -s "$root/tests/web/package-lock.json" "$npm_dir/package-lock.json"; then
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) \
    || skip "npm could not install playwright-core"
fi
shots=${RIMRUSH_WEB_SHOTS:-$web/screenshots}
mkdir -p "$shots"
log=$(mktemp); trap 'kill "$server" 2>/dev/null; rm -f "$log"' EXIT
python3 "$root/scripts/web/serve.py" --dir "$web" --port 0 >"$log" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q serving "$log" && break; sleep 0.1; done
url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$log" | head -1)
[ -n "$url" ] || { echo "web test: the server did not start: $(cat "$log")"; exit 1; }
RIMRUSH_NPM_DIR=$npm_dir RIMRUSH_CHROMIUM=$chromium \
  node "$root/tests/web/page_test.mjs" "$url" "$shots" "$web/figures.json"
