# A display of its own for a test of the real window.
source "$(dirname "$0")/common.sh"

eventually() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never true: $*"
    sleep 0.05
  done
}
find_window() { window=$(xdotool search --onlyvisible --pid "$game"); }
pointer() { xdotool mousemove --window "$window" "$@"; }

# SDL leaves the D-Bus library running when it quits, which the leak checker would report.
echo leak:libdbus-1.so >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks

Xvfb -displayfd 3 -screen 0 1000x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
