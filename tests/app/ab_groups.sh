#!/usr/bin/env bash
# A/B groups chosen with `--ab` reach what the game does and what `ab` answers: from level 2 the
# contest group shows the contest button and the speed group opens the speed dialog (10022)
# first; the default groups do neither. `ab` lists the chosen group with its test and parameter.
# Usage: ab_groups.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/level2_lib.sh"
button() { grep -m1 -o '^ok {"active":[a-z]*' "$work/$1.out"; }

run_level2 olympic --ab div_olympic_type=2
[ "$(button olympic)" = 'ok {"active":true' ] || fail "the contest group shows no contest button: $(button olympic)"
grep -q '"type":10022' "$work/olympic.out" && fail "the contest group opened the speed dialog"
grep -q '"CurOlympicType 2 DIV_OLYMPIC_TYPE div_olympic_type"' "$work/olympic.out" ||
  fail "ab does not show the contest group: $(tail -n 1 "$work/olympic.out")"

run_level2 speed --ab div_speeder=3
grep -q '"type":10022' "$work/speed.out" || fail "the speed group opened no speed dialog: $(tail -n 2 "$work/speed.out")"
[ "$(button speed)" = 'ok {"active":false' ] || fail "the speed group shows the contest button"

run_level2 two --ab div_speeder=2
grep -q '"CurSpeedType 2 DIV_SPEEDER div_speeder"' "$work/two.out" ||
  fail "ab does not show --ab div_speeder=2: $(tail -n 1 "$work/two.out")"

run_level2 plain
[ "$(button plain)" = 'ok {"active":false' ] || fail "the default group shows the contest button"
grep -q '"type":10022' "$work/plain.out" && fail "the default group opened the speed dialog"
grep -q '"CurSpeedType 0 DIV_SPEEDER div_speeder"' "$work/plain.out" || fail "ab does not show the default group"
echo "ab groups: ok"
