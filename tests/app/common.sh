# What the tests of whole programs share. Their one argument is the build folder.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export HOME=$scratch/home SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME XDG_RUNTIME_DIR SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/stderr" >&2
  exit 1
}
