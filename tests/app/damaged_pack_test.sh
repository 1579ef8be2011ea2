#!/usr/bin/env bash
# A damaged pack, wherever the damage lies, stops the game before it opens a window: one line on stderr, a failing
# status, and advice that suits where the pack was found.
source "$(dirname "$0")/display.sh"

size=$(stat -L -c %s "$build/veltran.pack")
# In the index; in a scene, among the files and in an early picture, as the pack is laid out today (scenes, files, then
# pictures); halfway; and the very last byte.
offsets=(40 60000 $((size / 10)) $((size / 5)) $((size / 2)) $((size - 1)))

# Turns two bits of the byte at offset $2 of the file $1.
flip() {
  local byte
  byte=$(od -An -tu1 -j "$2" -N1 "$1")
  printf "\\$(printf %03o $((byte ^ 0x41)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# Runs the program $2 with the options that follow, and expects it to refuse with the advice $1 for the pack named
# $damaged.
damaged=veltran.pack
refused() {
  local advice=$1 program=$2 status=0
  shift 2
  timeout 10 "$program" "$@" >/dev/null 2>"$scratch/stderr" </dev/null || status=$?
  ((status != 124)) || fail "$program $* was still running"
  ((status == 1)) || fail "$program $* ended with status $status"
  [[ $(wc -l <"$scratch/stderr") == 1 ]] || fail "$program $* did not print exactly one line"
  grep -q "$damaged is damaged (.*); $advice$" "$scratch/stderr" || fail "$program $* did not say '$advice'"
}

mkdir -p "$scratch/built" "$scratch/installed/bin" "$scratch/installed/share/veltran"
cp "$build/veltran" "$build/veltran-drive" "$scratch/built/"
cp "$build/veltran" "$scratch/installed/bin/"
for at in "${offsets[@]}"; do
  cp "$build/veltran.pack" "$scratch/built/veltran.pack"
  flip "$scratch/built/veltran.pack" "$at"
  refused 'delete it, and build the game again' "$scratch/built/veltran" --scene st4 --data-dir "$scratch/saves"
  refused 'delete it, and build the game again' "$scratch/built/veltran-drive"
  mv "$scratch/built/veltran.pack" "$scratch/installed/share/veltran/veltran.pack"
  refused 'install the game again' "$scratch/installed/bin/veltran" --scene st4 --data-dir "$scratch/saves"
done
# A damaged pack laid over a sound one is not the game's fault.
cp "$build/veltran.pack" "$scratch/built/veltran.pack"
damaged=overlay.pack
overlay_size=$(stat -L -c %s "$build/test.pack")
for at in 40 $((overlay_size / 2)) $((overlay_size - 1)); do
  cp "$build/test.pack" "$scratch/overlay.pack"
  flip "$scratch/overlay.pack" "$at"
  refused 'bake it again, or start without it' "$scratch/built/veltran-drive" --pack "$scratch/overlay.pack"
done
[[ ! -e $scratch/saves && ! -e $HOME ]] || fail "a start that failed left files behind"
