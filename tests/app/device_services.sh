#!/usr/bin/env bash
# The device services through the game: the host side's three messages from the console (a push
# type kept only while the game still loads, the campaign mark, the media source's event), and the
# log files over two runs: previous.log holds exactly the first run's current.log, current.log holds
# every line the second run logged (as the console saw them), each as "[time][Type] text" and its
# stack line, and no line of either holds the user token seeded in the preferences.
# Usage: device_services.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

data=$work/data
token=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
cat >"$work/first.txt" <<EOF2
pref set Publisher.UserToken "$token"
expect bridge HandlePush push_spin == {"method": "HandlePush", "nonOrganic": false, "pushType": "push_spin", "stillLoading": true}
until form LaunchUI 10
click LaunchUI playButton
until procedure ProcedureCatwalk 10
expect bridge HandlePush push_connectword == {"method": "HandlePush", "nonOrganic": false, "pushType": "push_spin", "stillLoading": false}
expect bridge showRedeemEntrance == {"method": "showRedeemEntrance", "nonOrganic": true, "pushType": "push_spin", "stillLoading": false}
expect pref get KEY_NON_ORGANIC_CAMPAINUSER == 1
expect bridge RecordMediaSource paid campaign == {"method": "RecordMediaSource", "nonOrganic": true, "pushType": "push_spin", "stillLoading": false}
events 1
bridge openShop now
quit
EOF2
"$mirova" --headless --data-dir "$data" --script "$work/first.txt" >"$work/first.out" 2>"$work/first.err" ||
  fail "the first run exited $?: $(grep -v '^ok' "$work/first.out" | tail -n 5)"
grep -q '"path":"track_source","params":{"media_source":"paid campaign"}' "$work/first.out" ||
  fail "no track_source event: $(cat "$work/first.out")"
grep -q "^error unknown message 'openShop'" "$work/first.out" || fail "an unknown message was not refused"
[ -e "$data/previous.log" ] && fail "a first run left a previous.log"
cp "$data/current.log" "$work/first.log"
grep -q '\]\[Log\] push - still loading - pushType:push_spin$' "$work/first.log" || fail "no push line in current.log"
grep -q '\]\[Log\] push - not loading - pushType:push_connectword$' "$work/first.log" || fail "no second push line"

printf 'seconds 3\nlog 200\nquit\n' >"$work/second.txt"
"$mirova" --headless --data-dir "$data" --script "$work/second.txt" >"$work/second.out" 2>&1 ||
  fail "the second run exited $?: $(tail -n 5 "$work/second.out")"
cmp -s "$data/previous.log" "$work/first.log" || fail "previous.log is not the first run's current.log"
python3 - "$data/current.log" "$work/second.out" <<'PY' || fail "current.log: see above"
import json, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
header = re.compile(r"^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]\[(Log|Warning|Error|Assert|Exception)\] ", re.M)
starts = [m for m in header.finditer(text)]
if not starts or starts[0].start() != 0:
    sys.exit("current.log does not start with a line header: %r" % text[:80])
records = []
for i, m in enumerate(starts):
    body = text[m.end():starts[i + 1].start() if i + 1 < len(starts) else len(text)]
    message, _, stack = body[:-1].rpartition("\n")
    records.append("[%s] %s" % ("Info" if m.group(1) == "Log" else m.group(1), message))
    if not body.endswith("\n") or not stack:
        sys.exit("a record without its stack line: %r" % body)
answers = [l for l in open(sys.argv[2]) if l.startswith("ok [")]
console = json.loads(answers[-1][3:])
if len(console) >= 200:
    sys.exit("the run logged too much to compare with the console's last 200 lines")
# The console starts listening a little after the file does and answers before the run ends.
if not any(records[k:k + len(console)] == console for k in range(len(records) - len(console) + 1)):
    sys.exit("current.log lacks lines of the run:\n%s\n----\n%s" % (records, console))
PY
for f in current.log previous.log; do
  grep -qF "$token" "$data/$f" && fail "$f holds the user token"
done
grep -qF "$token" "$data/prefs.json" || fail "the token was not seeded"
echo "device services: ok"
