#!/usr/bin/env bash
# Plays the scene "probe" in a real window: real clicks go in, and real pixels come out.
source "$(dirname "$0")/display.sh"

logged() { [[ $(grep -c "$2" "$scratch/stderr") == "$1" ]]; }
colours() { import -silent -window "$window" -crop "$1" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
colour_at() { [[ $(colours "1x1+$1+$2") == "#$3" ]]; }

start() {
  "$build/veltran-probe" --scene probe --verbose 2>"$scratch/stderr" &
  game=$!
  eventually find_window
  eventually logged 1 'warning: no audio device'
}
quit() {
  kill "$game"
  wait "$game" || fail "the game ended with status $?"
  logged 0 'error:' || fail "the game logged an error"
}

# A stand-in for the browser, which notes what it was given.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$#:$1" >"%s"\n' "$scratch/opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
PATH=$scratch/bin:$PATH

start
# Window lists and older window managers read the title from WM_NAME, which must hold it in an encoding that X knows.
xdotool search --name '^ヴェルトラン$' | grep -qx "$window" || fail "no window is named ヴェルトラン"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 800 && WIDTH < HEIGHT)) || fail "a window of $WIDTH x $HEIGHT does not suit the display"

# At this size the game is drawn at half scale, between bars that are 140 wide.
xdotool windowsize "$window" 600 568
eventually colour_at 190 230 FF0000
colour_at 139 230 000000 && colour_at 140 230 0000FF && colour_at 460 230 000000 || fail "no letterbox"
colour_at 300 125 0000FF || fail "the lamp is lit from the start"
(($(colours 140x100+160+300 | grep -c FFFFFF) > 100)) || fail "the caption is not drawn"

# None of these is a click: a press that slides off, a release that slides on, the right button.
pointer 190 230 mousedown 1 && pointer 190 150 mouseup 1
pointer 190 150 mousedown 1 && pointer 190 230 mouseup 1
pointer 190 230 click 3
pointer 190 230 click 1
eventually colour_at 300 125 FFFF00
logged 1 flick || fail "the switch was not flicked exactly once"

xdotool windowfocus "$window" windowfocus "$(xdotool search --maxdepth 0 --name '')"
pointer 300 230 click 1
eventually colour_at 300 190 FFCC00
logged 0 paused || fail "losing the focus paused the game"
pointer 300 190 click 1
eventually grep -qsx 1:https://example.com/coins "$scratch/opened"

xdotool windowunmap "$window"
eventually logged 1 paused
xdotool windowmap "$window"
eventually logged 1 resumed
eventually colour_at 300 190 FFCC00
quit

[[ -s $HOME/.local/share/veltran/preferences.db ]] || fail "nothing was saved in the user's data folder"
start
xdotool windowsize "$window" 600 568
eventually colour_at 300 125 FFFF00
quit
