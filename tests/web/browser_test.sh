#!/usr/bin/env bash
# The browser test: builds the pages when needed, serves them on a free local port, and plays the
# session of tests/scenarios/planovia_web_session on PLANOVIA's page in headless chromium (its
# shots and results file must equal the native program's; the canvas fits the window, 1.25 times
# the screen, so that the pointer goes through the scaling), then shows RELEVO's page the file
# that session left. Then, where apache2 is installed, the same session on a class folder of a
# WebDAV server on another origin (tests/web/class_folder.js). Without emscripten, chromium or
# node it says so and passes nothing.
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
. tests/web/class_server.sh
dav_root=$(mktemp -d)
proxy_root=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; class_proxy_stop "$proxy_root"; class_server_stop "$dav_root"; rm -rf "$dav_root" "$proxy_root"' EXIT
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
if class_server_available; then
  dav_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # The pupils' user and password of the share, for this test only.
  class_server_config "$dav_root" "$dav_port" "http://127.0.0.1:$port" eleve "3B-essai"
  if class_server_start "$dav_root"; then
    NODE_PATH="$modules/node_modules" timeout 300 node tests/web/class_folder.js \
      "http://127.0.0.1:$port/" "http://127.0.0.1:$dav_port/classe/" "$dav_root" \
      "$scenario/planovia_web_session.script" "$scenario/expected" "$(command -v chromium)" \
      eleve "3B-essai" "${ZR_WEB_PAGES_AT_ONCE:-6}" | tee build/web-class-test.log
    grep -E '^class folder: [0-9]+ passed, 0 failed$' build/web-class-test.log >/dev/null ||
      status=1
  else
    echo "FAIL the WebDAV server did not start"
    status=1
  fi
  line=$(sed -n -E 's/^class folder: ([0-9]+ passed, [0-9]+ failed)$/\1/p' build/web-class-test.log 2>/dev/null)
  echo "web class folder: ${line:-0 passed, 1 failed}"
  # The same server behind nginx, which answers the preflight and sends the CORS headers.
  if command -v nginx >/dev/null && [ -f /usr/sbin/apache2 ]; then
    proxy_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    rm -f "$dav_root"/served/classe/*
    if class_proxy_start "$proxy_root" "$proxy_port" "http://127.0.0.1:$port" "$dav_port"; then
      NODE_PATH="$modules/node_modules" timeout 120 node tests/web/class_folder.js \
        "http://127.0.0.1:$port/" "http://127.0.0.1:$proxy_port/classe/" "$dav_root" \
        "$scenario/planovia_web_session.script" "$scenario/expected" "$(command -v chromium)" \
        eleve "3B-essai" 0 | tee build/web-proxy-test.log
      grep -E '^class folder: [0-9]+ passed, 0 failed$' build/web-proxy-test.log >/dev/null ||
        status=1
    else
      echo "FAIL nginx did not start"
      status=1
    fi
    line=$(sed -n -E 's/^class folder: ([0-9]+ passed, [0-9]+ failed)$/\1/p' build/web-proxy-test.log 2>/dev/null)
    echo "web class folder behind nginx: ${line:-0 passed, 1 failed}"
  else
    echo "web class folder behind nginx: skipped, nginx is not installed"
  fi
else
  echo "web class folder: skipped, apache2 with its DAV, headers, rewrite and auth modules is not installed"
fi
exit $status
