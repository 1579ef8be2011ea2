#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/prepare.sh"
cmake --build "$root/build" --target veltran veltran-drive
exec "$root/build/veltran" "$@"
