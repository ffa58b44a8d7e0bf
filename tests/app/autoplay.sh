#!/usr/bin/env bash
# The autoplay bot: `--autoplay 3 --strategy smart --seed 1` prints three level lines and a
# summary and exits 0, and a second run with the same seed prints the same lines (the summary's
# cpuSeconds aside). Thirty levels with that seed begin with the same three lines and the smart
# player, tapping the main form's buttons, wins at least 27 of them.
# Usage: autoplay.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for run in 1 2; do
  "$mirova" --headless --autoplay 3 --strategy smart --seed 1 --data-dir "$work/data$run" \
    >"$work/out$run.txt" 2>"$work/err$run.txt" ||
    fail "run $run exited $?: $(tail -n 5 "$work/err$run.txt")"
done
out=$work/out1.txt
[ "$(wc -l <"$out")" -eq 4 ] || fail "expected 3 level lines and a summary, got: $(cat "$out")"
[ "$(grep -c '^{"level":' "$out")" -eq 3 ] || fail "not three level lines: $(cat "$out")"
for key in theme themeId stations picks rivalPicks bonus score rivalScore playerReferees rivalReferees \
  win reward coins rank title; do
  [ "$(grep -c "\"$key\":" "$out")" -ge 3 ] || fail "a level line lacks \"$key\": $(head -n 3 "$out")"
done
tail -n 1 "$out" | grep -q '^{"levels":3,"wins":[0-9]*,"losses":[0-9]*,"gameSeconds":[0-9.]*,"cpuSeconds":[0-9.]*,"strategy":"smart"}$' ||
  fail "bad summary: $(tail -n 1 "$out")"
strip() { sed -E 's/,"cpuSeconds":[0-9.e+-]+//' "$1"; }
diff <(strip "$work/out1.txt") <(strip "$work/out2.txt") >"$work/diff.txt" ||
  fail "two runs with seed 1 differ: $(cat "$work/diff.txt")"
"$mirova" --headless --autoplay 30 --strategy smart --seed 1 --data-dir "$work/data30" \
  >"$work/out30.txt" 2>"$work/err30.txt" || fail "the 30-level run exited $?: $(tail -n 5 "$work/err30.txt")"
diff <(head -n 3 "$work/out1.txt") <(head -n 3 "$work/out30.txt") >"$work/diff30.txt" ||
  fail "the 30-level run began otherwise than the 3-level one: $(cat "$work/diff30.txt")"
summary=$(tail -n 1 "$work/out30.txt")
grep -q '^{"levels":30,"wins":' <<<"$summary" || fail "the 30-level run did not play 30 levels: $summary"
wins=$(sed -E 's/.*"wins":([0-9]+).*/\1/' <<<"$summary")
[ "$wins" -ge 27 ] || fail "the smart player won $wins of 30 levels, under 90 %: $summary"
echo "autoplay: ok ($wins of 30 won)"
