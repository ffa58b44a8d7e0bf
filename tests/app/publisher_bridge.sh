#!/usr/bin/env bash
# The publisher SDK stand-in of the program. `--ab div_speeder=1` puts the player in a speed
# group, so tapping the start screen of level 2 opens the speed dialog (10022) first, and the
# test's trigger is an analytics line; without the flag (or with ab.json saying 0) the level
# starts at once. An autoplay of 3 levels leaves one "game_settlement" line per level and a
# "home_page_show" and "achieved_level_N" line on every return to the start screen.
# Usage: publisher_bridge.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/level2_lib.sh"
run_level2 flag --ab div_speeder=1
grep -q '"type":10022' "$work/flag.out" || fail "the speed group opened no speed dialog: $(tail -n 1 "$work/flag.out")"
grep -q '"call":"triggerDiversion","args":\["DIV_SPEEDER"\]' "$work/flag/analytics.jsonl" ||
  fail "the speed test was not triggered: $(cat "$work/flag/analytics.jsonl")"
run_level2 plain
grep -q '"type":10022' "$work/plain.out" && fail "the default group opened the speed dialog"
echo '{"div_speeder":0}' >"$work/file.ab.json"
run_level2 file
grep -q '"type":10022' "$work/file.out" && fail "ab.json's group 0 opened the speed dialog"
echo '{"div_speeder":"2"}' >"$work/flagwins.ab.json"
run_level2 flagwins --ab div_speeder=0
grep -q '"type":10022' "$work/flagwins.out" && fail "ab.json won over the flag"

"$mirova" --headless --autoplay 3 --seed 1 --data-dir "$work/bot" >"$work/bot.out" 2>"$work/bot.err" ||
  fail "the autoplay exited $?: $(tail -n 5 "$work/bot.err")"
lines=$work/bot/analytics.jsonl
[ "$(grep -c '"path":"game_settlement"' "$lines")" -eq 3 ] || fail "not one game_settlement per level: $(cat "$lines")"
homes=$(grep -c '"path":"home_page_show"' "$lines")
[ "$homes" -ge 3 ] || fail "fewer than 3 home_page_show lines: $(cat "$lines")"
# Each home_page_show is followed by the achieved_level line of its level.
awk '/"path":"home_page_show"/ { match($0, /"level":"[0-9]+"/); want = "\"path\":\"achieved_level_" substr($0, RSTART + 9, RLENGTH - 10) "\""; next }
     want != "" { if (index($0, want) == 0) bad = 1; want = "" }
     END { exit bad || want != "" }' "$lines" || fail "a home_page_show without its achieved_level line: $(cat "$lines")"
echo "publisher bridge: ok"
