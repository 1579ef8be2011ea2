#!/usr/bin/env bash
# Installs the game, clicks through the title and the opening of stage 0, kills it, and finds the progress kept.
source "$(dirname "$0")/display.sh"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
cd /

# The driver reads a copy, so that looking changes nothing.
continues_in() {
  rm -rf "$scratch/copy"
  cp -r "$HOME/.local/share/veltran" "$scratch/copy" 2>/dev/null || return
  printf 'settle\ntap continue\nsettle\n' | "$build/veltran-drive" --data-dir "$scratch/copy" | tail -n 1 >"$scratch/answer"
  grep -q "\"room\": *\"$1" "$scratch/answer"
}
# The window shows the game at half scale.
click() { pointer $(($1 / 2)) $(($2 / 2)) click 1; }
entered_stage() { click 472 908 && grep -q 'h\.php' "$scratch/stderr"; }
finished_opening() { click 320 700 && ! continues_in bg_op && continues_in bg_; }

"$scratch/moved/games/veltran" --verbose 2>"$scratch/stderr" &
game=$!
eventually find_window
xdotool windowsize "$window" 320 568
eventually continues_in bg_op
eventually entered_stage
eventually finished_opening
kill -KILL "$game"
wait "$game" 2>/dev/null || true

! grep -q 'error:' "$scratch/stderr" || fail "the game logged an error"
! continues_in bg_op && continues_in bg_ || fail "the progress is lost: $(<"$scratch/answer")"
