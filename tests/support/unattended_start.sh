#!/usr/bin/env bash
# Without a person at the keyboard the application never waits: a store that
# cannot be opened, or a user who needs a password, ends the run within seconds
# with one Lithuanian line on stderr (never a password) and a non-zero exit code.
#   unattended_start.sh BIN             the local cases
#   unattended_start.sh BIN PG_STATE    a wrong password on the private PostgreSQL server
set -uo pipefail
bin="$1"
pg_state="${2:-}"
work="$(mktemp -d)"
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" KELMIRA_LIBRARY_REGISTRY="$work/libraries.ini"
echo "nomsg" > "$work/run.script"
run="--user admin --script $work/run.script"
cases=()  # "expected words|arguments"
if [ -n "$pg_state" ]; then
  url="$(cat "$pg_state/url" 2>/dev/null)"
  [ -n "$url" ] || { echo "PostgreSQL is not available: $(cat "$pg_state/unavailable" 2>/dev/null)"; exit 0; }
  # The server asks this user for a password (pg_server.sh); it has none to match.
  cases+=("slaptažodis|--db ${url/kelmira@/kelmira_password:slaptas@} $run")
else
  echo "not a database" > "$work/text.sqlite"
  mkdir "$work/folder.sqlite"
  { printf 'SQLite format 3\0'; head -c 8192 /dev/urandom; } > "$work/corrupt.sqlite"
  "$bin/kelmiractl" --db "$work/password.sqlite" init > /dev/null
  "$bin/kelmiractl" --db "$work/password.sqlite" user admin --password slaptas > /dev/null
  "$bin/kelmiractl" --db "$work/busy.sqlite" init > /dev/null
  # Another program keeps the store locked for itself while the cases run.
  { echo "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM firm;"; sleep 60; } | sqlite3 "$work/busy.sqlite" > /dev/null &
  holder=$!
  sleep 0.5
  cases+=("Nepavyko atidaryti|--db $work/text.sqlite $run"
          "Nepavyko atidaryti|--db $work/folder.sqlite --user admin --screenshot $work/shot.png"
          "Nepavyko atidaryti|--db $work/corrupt.sqlite $run"
          "užrakino|--db $work/busy.sqlite $run"
          "nepasiekiamas|--db postgresql://kelmira:slaptas@127.0.0.1:1/kelmira $run"
          "nėra|--db $work/missing.sqlite $run"
          "prisijungti|--db $work/password.sqlite $run"
          "prisijungti|--db $work/password.sqlite --dump")
fi
failed=0
for c in "${cases[@]}"; do
  words="${c%%|*}" args="${c#*|}"
  # shellcheck disable=SC2086
  timeout 20 "$bin/kelmira" $args > /dev/null 2> "$work/err"
  code=$?
  if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || [ "$(wc -l < "$work/err")" -ne 1 ] \
     || ! grep -q "$words" "$work/err" || grep -q "slaptas" "$work/err"; then
    echo "kelmira $args: exit $code, stderr: $(cat "$work/err")"
    failed=1
  fi
done
[ -e "$work/missing.sqlite" ] && { echo "a store was made at a mistyped path"; failed=1; }
exit $failed
