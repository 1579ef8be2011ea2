#!/usr/bin/env bash
# The driver answers each line before it reads the next, says nothing unasked, and ends well with its input.
source "$(dirname "$0")/common.sh"

[[ -z $("$build/veltran-drive" </dev/null 2>"$scratch/stderr") ]] || fail "it spoke before the first command"

coproc driver { "$build/veltran-drive" --data-dir "$scratch/data" 2>"$scratch/stderr"; }
pid=$driver_PID
echo 'pref colour dark red' >&"${driver[1]}"
read -rt 30 answer <&"${driver[0]}" || fail "the answer was not flushed"
[[ $answer == '{"ok":true,'* ]] || fail "unexpected answer: $answer"
exec {driver[1]}>&-
wait "$pid" || fail "it ended with status $?"

[[ $("$build/veltran-drive" --data-dir "$scratch/data" <<<'pref colour') == *'"value":"dark red"'* ]] || fail "not stored"
[[ $("$build/veltran-drive" <<<'pref colour') == *'"value":null'* ]] || fail "the default folder is not fresh"
[[ ! -e $HOME ]] || fail "it wrote to the home folder"
