#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Usage: scripts/run.sh [game options, see --help]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
if [[ -f build/bin/vandrosk && -x build/bin/vandrosk ]]; then
  exec build/bin/vandrosk "$@"
fi
exec build/bin/platform-demo "$@"
