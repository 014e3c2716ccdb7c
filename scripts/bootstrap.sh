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
  packages+=(emscripten node-acorn chromium)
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
