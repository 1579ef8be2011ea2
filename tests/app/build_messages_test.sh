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

# The set-up script, for a user who is not root, on a machine without sudo where every package is missing.
mkdir -p "$scratch/tree/tools" "$scratch/bin"
cp "$source_dir/tools/prepare.sh" "$scratch/tree/tools/"
cp "$source_dir/packages.txt" "$scratch/tree/"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
chmod +x "$scratch/bin/dpkg-query"
for tool in bash dirname grep; do ln -s "$(command -v "$tool")" "$scratch/bin/"; done
chmod -R a+rX "$scratch"
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
"${as_user[@]}" env PATH="$scratch/bin" "$scratch/tree/tools/prepare.sh" >"$scratch/stdout" 2>"$scratch/stderr" || status=$?
((status == 1)) || fail "the set-up ended with status $status"
grep -q '^There is no sudo here\. As root, run: apt-get install .*libx11-dev' "$scratch/stderr" ||
  fail "the set-up did not say that there is no sudo"
[[ ! -s $scratch/stdout ]] || fail "the set-up announced what it could not do: $(cat "$scratch/stdout")"
