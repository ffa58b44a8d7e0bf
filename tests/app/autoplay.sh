#!/usr/bin/env bash
# The autoplay bot: `--autoplay 3 --strategy smart --seed 1` prints three level lines and a
# summary and exits 0, and a second run with the same seed prints the same lines (the summary's
# cpuSeconds aside).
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
echo "autoplay: ok"
