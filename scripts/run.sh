#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Usage: scripts/run.sh [game options, see --help]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
if [[ -x build/apps/vandrosk ]]; then
  exec build/apps/vandrosk "$@"
fi
exec build/apps/platform-demo "$@"
