#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# Safe to run again and again; runs apt-get update only when something has to be installed.
#   scripts/bootstrap.sh            native build, tests, window tests
#   scripts/bootstrap.sh --web      also the WebAssembly toolchain and the browser for web tests
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpng-dev
  fonts-dejavu-core nlohmann-json3-dev libstb-dev libtweeny-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool
)
if [[ " $* " == *" --web "* ]]; then
  # fonttools cuts the pages' fonts to the characters of the game.
  packages+=(emscripten node-acorn chromium fonttools)
  # Some machines carry their own Node.js with npm bundled; Debian's packages would conflict with it.
  if ! command -v node >/dev/null 2>&1; then packages+=(nodejs); fi
  if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  # Only refresh the package lists when a package cannot be found in the ones we have.
  if ! $sudo apt-get install -y --no-install-recommends -s "${missing[@]}" >/dev/null 2>&1; then
    $sudo apt-get update -q
  fi
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, from npm, into tests/web/node_modules as the lock file says.
if [[ " $* " == *" --web "* ]]; then
  web_tests="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  want=$(sed -n 's/.*"playwright-core": "\(.*\)".*/\1/p' "$web_tests/package.json" | head -1)
  have=$(sed -n 's/.*"version": "\(.*\)".*/\1/p' "$web_tests/node_modules/playwright-core/package.json" \
         2>/dev/null | head -1 || true)
  if [[ "$have" != "$want" ]]; then
    echo "bootstrap: installing playwright-core $want with npm"
    (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
