#!/usr/bin/env bash
# Builds the web build (WebAssembly, with Emscripten, in build-web) and runs its tests:
#   - the platform's tests as WebAssembly under node,
#   - the browser test: the web pages in headless Chromium, served from 127.0.0.1
#     (screenshots in build-web/web-shots).
# Installs the web toolchain when missing. Usage: scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/bootstrap.sh --web
# Emscripten's optimiser needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc 2>/dev/null || echo 4)

echo "== web build"
start=$(date +%s)
emcmake cmake -S "$root" -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web --target web -j "$jobs"
echo "   built in $(($(date +%s) - start)) s"

echo "== web tests under node"
(cd build-web/tests/web && ctest --output-on-failure --no-tests=error -j "$jobs")

echo "== browser tests"
node tests/web/browser-test.js build-web/web build-web/web-shots
