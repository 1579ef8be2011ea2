#!/usr/bin/env bash
# What the build and its set-up say: nothing but what the user is to act on.
source "$(dirname "$0")/common.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# The icon's own command, as the build runs it, but drawing into the scratch folder.
command=$(ninja -C "$build" -t commands icon | tail -n 1)
[[ $command == *veltran-bake*"$build/veltran.png"* ]] || fail "no command draws the icon: $command"
sh -c "${command//"$build/veltran.png"/"$scratch/icon.png"}" >"$scratch/stdout" 2>"$scratch/stderr" ||
  fail "the icon was not drawn"
[[ -s $scratch/icon.png ]] || fail "the icon was not drawn"
[[ ! -s $scratch/stdout && ! -s $scratch/stderr ]] || fail "drawing the icon printed: $(cat "$scratch/stdout")"

