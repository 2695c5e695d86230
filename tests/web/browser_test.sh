#!/usr/bin/env bash
# The browser test: builds the pages when needed, serves them on a free local port, and plays the
# session of tests/scenarios/planovia_web_session on PLANOVIA's page in headless chromium (its
# shots and results file must equal the native program's; the canvas fits the window, 1.25 times
# the screen, so that the pointer goes through the scaling), then shows RELEVO's page the file
# that session left. Without emscripten, chromium or node it says so and passes nothing.
# Prints "web: N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/../.."
for tool in emcc chromium node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "web: skipped, $tool is not installed"
    exit 0
  fi
done
modules="${ZR_WEB_MODULES:-$HOME/.cache/zerurozod-web}"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-audit --no-fund --silent puppeteer-core@25 >/dev/null) ||
    { echo "web: 0 passed, 1 failed (puppeteer-core could not be installed)"; exit 1; }
fi
mkdir -p build
if ! bash scripts/web.sh build >build/web-build.log 2>&1; then
  tail -n 20 build/web-build.log
  echo "web: 0 passed, 1 failed (the pages did not build)"
  exit 1
fi
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory build/web "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/planovia.html')" \
    2>/dev/null && break
  sleep 0.1
done
scenario=tests/scenarios/planovia_web_session
NODE_PATH="$modules/node_modules" timeout 300 node tests/web/play_session.js \
  "http://127.0.0.1:$port/planovia.html?serie=F&scale=fit" "$scenario/planovia_web_session.script" \
  "$scenario/shots" "$scenario/expected" "$(command -v chromium)" \
  "http://127.0.0.1:$port/relevo.html" | tee build/web-test.log
grep -E '^web session: [0-9]+ passed, 0 failed$' build/web-test.log >/dev/null
status=$?
line=$(sed -n -E 's/^web session: ([0-9]+ passed, [0-9]+ failed)$/\1/p' build/web-test.log)
echo "web: ${line:-0 passed, 1 failed}"
exit $status
