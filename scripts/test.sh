#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   - the native build (RelWithDebInfo) and its test suite,
#   - the same suite built with AddressSanitizer, LeakSanitizer and UBSan,
#   - the web build and its tests in node and headless Chromium (scripts/test-web.sh), when the
#     web toolchain is installed (scripts/bootstrap.sh --web).
# Usage: scripts/test.sh [--no-sanitize] [--no-web]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/bootstrap.sh
jobs=$(nproc 2>/dev/null || echo 4)

build_and_test() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$jobs")
}

echo "== native build and tests"
build_and_test build

if [[ " $* " != *" --no-sanitize "* ]]; then
  echo "== sanitizer build and tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build_and_test build-asan -DVANDROSK_SANITIZE=ON -DVANDROSK_BENCH=OFF
fi
if [[ " $* " != *" --no-web "* ]]; then
  if command -v emcmake >/dev/null && command -v node >/dev/null && command -v chromium >/dev/null; then
    bash scripts/test-web.sh
  else
    echo "== web tests skipped: no web toolchain (scripts/bootstrap.sh --web installs it)"
  fi
fi
echo "== all tests passed"
