#!/usr/bin/env bash
# A save that the player may not write is shown as it stands, warned about once, and left exactly as it was.
source "$(dirname "$0")/common.sh"
trap 'chmod -R u+w "$scratch"; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# Permission bits do not stop root, so root plays as nobody.
player=()
if ((EUID == 0)); then
  command -v setpriv >/dev/null || { echo "SKIPPED: run as root, and there is no setpriv to play as nobody" >&2; exit 77; }
  player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  chmod 755 "$scratch"
  # The build may lie in a folder that nobody may enter, such as a home folder, so nobody plays a copy.
  mkdir "$scratch/game"
  cp "$build/veltran-drive" "$build/veltran.pack" "$scratch/game/"
  build=$scratch/game
  "${player[@]}" test -x "$build/veltran-drive" -a -r "$build/veltran.pack" || fail "nobody cannot run $build/veltran-drive"
fi

saved_and_closed() { "$build/veltran-drive" --data-dir "$1" <<<'pref colour dark red' >/dev/null; }
# Killed after a save, so that its last write is still in the journal beside the file.
saved_and_killed() {
  coproc driver { exec "$build/veltran-drive" --data-dir "$1"; }
  local pid=$driver_PID answer
  echo 'pref colour dark red' >&"${driver[1]}"
  read -rt 30 answer <&"${driver[0]}" || fail "no answer"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  [[ -s $1/preferences.db-wal ]] || fail "the killed game left no journal in $1"
}
listing() { (cd "$1" && ls -lA --time-style=full-iso && md5sum ./*); }

for case in closed:folder killed:folder closed:file killed:file; do
  folder="$scratch/$case"
  "saved_and_${case%:*}" "$folder"
  if [[ ${case#*:} == folder ]]; then
    chmod 555 "$folder"
  else
    chmod 777 "$folder"
    chmod 444 "$folder/preferences.db"
  fi
  before=$(listing "$folder")

  printf 'pref colour\npref colour blue\npref colour\n' |
    "${player[@]}" "$build/veltran-drive" --data-dir "$folder" >"$scratch/answers" 2>"$scratch/stderr" ||
    fail "$case: the driver ended with status $?"
  mapfile -t answers <"$scratch/answers"
  [[ ${answers[0]} == *'"value":"dark red"'* ]] || fail "$case: the saved value is not shown: ${answers[0]}"
  [[ ${answers[2]} == *'"value":"blue"'* ]] || fail "$case: a change is not kept in memory: ${answers[2]}"
  warnings=$(grep -o '"kind":"warning","text":"[^"]*"' "$scratch/answers" || true)
  [[ $(wc -l <<<"$warnings") == 1 && $warnings == *'nothing will be saved'* ]] ||
    fail "$case: not one warning that nothing will be saved: $warnings"
  [[ $(listing "$folder") == "$before" ]] || fail "$case: the folder changed: $(listing "$folder")"
done
