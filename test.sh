#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/prepare.sh
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300 "$@"
