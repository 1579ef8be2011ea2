#!/usr/bin/env bash
# Whatever keeps the game from starting is one line on stderr and a failing status.
source "$(dirname "$0")/common.sh"

refused() {
  local expected=$1 status=0
  shift
  "$@" >/dev/null 2>"$scratch/stderr" </dev/null || status=$?
  ((status == 1 || status == 2)) || fail "$* ended with status $status"
  [[ $(wc -l <"$scratch/stderr") == 1 ]] || fail "$* did not print exactly one line"
  grep -qE -- "$expected" "$scratch/stderr" || fail "$* did not say '$expected'"
}

for program in "$build/veltran" "$build/veltran-drive"; do
  refused '--colour.*--help' "$program" --colour
  refused 'no scene named attic.* boot' "$program" --scene attic
  refused 'not a server address' "$program" --server ftp://127.0.0.1
done
refused 'select cannot be opened on its own' "$build/veltran" --scene select
refused 'data-dir: needs a folder' "$build/veltran" --data-dir ""
# Every scene that the game offers in place of an unknown one, it opens.
"$build/veltran" --scene attic 2>"$scratch/stderr" && fail "an unknown scene was opened"
offered=$(sed -n 's/.*choose one of://p' "$scratch/stderr")
[[ $offered == *st1* ]] || fail "no stage is offered"
played=$(tr ' ' '\n' <<<"$offered" | grep -xE 'title|st[0-9]+' | paste -sd ' ')
[[ $played == "title $(printf 'st%d ' {0..15} | sed 's/ $//')" ]] || fail "the scenes are not offered in the order of play: $offered"
for scene in $offered; do refused 'no display' "$build/veltran" --scene "$scene"; done
refused 'no display' "$build/veltran"

mkdir -p "$scratch/bin" "$scratch/share/veltran"
installed=$scratch/bin/veltran pack=$scratch/share/veltran/veltran.pack
cp "$build/veltran" "$installed"
refused 'missing.*veltran.pack' "$installed"
head -c 5000 "$build/veltran.pack" >"$pack"
refused 'veltran.pack.*damaged' "$installed"
ln -sf "$build/veltran.pack" "$pack"
refused 'no display' "$installed"

[[ $("$build/veltran" --version) =~ ^veltran\ [0-9.]+$ ]] || fail "no version"
[[ $("$build/veltran" --help) == *--data-dir* ]] || fail "no help"
[[ $("$build/veltran" --help) == *"no advertisement frames, so its hint levels do not unlock"* ]] ||
  fail "the help does not say that a stage opened directly unlocks no hint levels"
[[ ! -e $HOME ]] || fail "a start that failed left files behind"
