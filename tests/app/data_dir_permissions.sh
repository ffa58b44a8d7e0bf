#!/usr/bin/env bash
# Data folders that permission bits make unusable: an unreadable folder, a read-only folder and
# an unreadable settings.json each stop the start with one line naming the folder and the
# reason (exit 1). The unreadable settings.json holds newer progress than its .bak: it is never
# moved aside (the game used to load the .bak instead: 1300 coins dropped to 450), and once
# readable again the next start plays on with that progress.
# Root passes every permission check, so as root the cases run as the user nobody (setpriv);
# without that they are skipped (77).
# Usage: data_dir_permissions.sh MIROVA FIRST_RUN_SCRIPT
set -u
mirova=$1
script=$2
if [ "$(id -u)" -eq 0 ]; then
  nobody=$(id -u nobody 2>/dev/null) || { echo "SKIP: root, and no user nobody to run as"; exit 77; }
  as_nobody=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
  "${as_nobody[@]}" test -x "$mirova" -a -r "$script" 2>/dev/null ||
    { echo "SKIP: root, and the user nobody cannot run $mirova"; exit 77; }
  work=$(mktemp -d)
  cp "$script" "$work/first_run.txt"
  chown "$nobody" "$work" "$work/first_run.txt"
  "${as_nobody[@]}" env WORK="$work" bash "$0" "$mirova" "$work/first_run.txt"
  rc=$?
  rm -rf "$work"
  exit "$rc"
fi
work=${WORK:-$(mktemp -d)}
[ -n "${WORK:-}" ] || trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# refused LINE DATA: a start on the data folder DATA exits 1 with LINE alone on stderr.
refused() {
  "$mirova" --headless --frames 5 --data-dir "$2" >"$work/out.txt" 2>"$work/err.txt"
  local rc=$?
  [ "$rc" -eq 1 ] || fail "--data-dir $2 exited $rc, not 1: $(head -n 5 "$work/err.txt")"
  [ "$(cat "$work/err.txt")" = "$1" ] || fail "--data-dir $2: expected the one line '$1', got: $(cat "$work/err.txt")"
}

mkdir "$work/unreadable" "$work/readonly"
chmod 000 "$work/unreadable"
chmod 555 "$work/readonly"
refused "mirova: cannot use the data folder '$work/unreadable': it cannot be read: Permission denied" "$work/unreadable"
refused "mirova: cannot use the data folder '$work/readonly': a file cannot be written in it: Permission denied" \
  "$work/readonly"
[ -z "$(ls -A "$work/readonly")" ] || fail "the read-only folder was written: $(ls -A "$work/readonly")"

# The first run ends at 450 coins, a second adds 850: settings.json holds 1300, its .bak 450.
data=$work/data
"$mirova" --headless --script "$script" --data-dir "$data" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "the first run did not play through: $(grep -v '^ok$' "$work/out.txt") $(tail -n 5 "$work/err.txt")"
printf 'until procedure ProcedureCatwalk 10\nexpect call UserProxy.AddCoin 850 == 1300\nquit\n' |
  "$mirova" --headless --script - --data-dir "$data" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "the second run did not add the coins: $(cat "$work/out.txt") $(tail -n 5 "$work/err.txt")"
grep -q '"Coin": 1300' "$data/settings.json" || fail "settings.json does not hold 1300 coins"
grep -q '"Coin": 450' "$data/settings.json.bak" || fail "settings.json.bak does not hold 450 coins"
saved=$(cat "$data/settings.json")
chmod 000 "$data/settings.json"
refused "mirova: cannot use the data folder '$data': settings.json in it cannot be read: Permission denied" "$data"
chmod 600 "$data/settings.json"
[ "$(cat "$data/settings.json")" = "$saved" ] || fail "the unreadable settings.json was changed"
ls "$data" | grep -q damaged && fail "a file was moved aside: $(ls "$data")"
answer=$(printf 'until procedure ProcedureCatwalk 10\nstate user Coin\nquit\n' |
  "$mirova" --headless --script - --data-dir "$data" 2>"$work/err.txt" | tail -n 2 | head -n 1)
[ "$answer" = "ok 1300" ] || fail "the next start does not have the 1300 coins: $answer $(tail -n 5 "$work/err.txt")"
echo "data folder permissions: ok"
