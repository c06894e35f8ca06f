#!/usr/bin/env bash
# Builds and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kvdemo
exec ./build/release/apps/kvdemo/kvdemo "$@"
