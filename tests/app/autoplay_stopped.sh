#!/usr/bin/env bash
# A bot stopped by SIGTERM or Ctrl-C's SIGINT ends its run the normal way: a line on stderr says
# after how many levels and why, the levels played so far are summed up, the exit code is 128 +
# the signal, and the temporary data folder it played on is gone.
# Usage: autoplay_stopped.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Job control, so that the game started in the background takes SIGINT as a terminal would send it.
set -m

for signal in TERM INT; do
  rm -rf "$work/tmp" "$work/lines"
  mkdir "$work/tmp"
  mkfifo "$work/lines"
  TMPDIR="$work/tmp" "$mirova" --headless --autoplay 1000 --seed 1 >"$work/lines" 2>"$work/err.txt" &
  game=$!
  exec 3<"$work/lines"
  # The first level line: the bot is playing on its folder.
  read -r first <&3 || fail "SIG$signal: no level line before the end: $(tail -n 5 "$work/err.txt")"
  grep -q '^{"level":1,' <<<"$first" || fail "SIG$signal: not a level line: $first"
  [ -n "$(ls -A "$work/tmp")" ] || fail "the bot plays on no temporary folder under TMPDIR"
  kill -"$signal" "$game"
  cat <&3 >"$work/rest.txt"  # up to the end of its output
  exec 3<&-
  wait "$game"
  rc=$?
  [ -z "$(ls -A "$work/tmp")" ] || fail "SIG$signal: the bot's temporary folder was left behind: $(ls -A "$work/tmp")"
  [ "$rc" -eq $((128 + $(kill -l "$signal"))) ] ||
    fail "SIG$signal: the stopped bot exited $rc: $(tail -n 5 "$work/err.txt")"
  grep -q "^autoplay: stopped after [0-9]* of 1000 levels: SIG$signal asked the bot to stop\$" "$work/err.txt" ||
    fail "SIG$signal: no line says why the bot stopped: $(tail -n 5 "$work/err.txt")"
  tail -n 1 "$work/rest.txt" | grep -q '^{"levels":[1-9][0-9]*,' ||
    fail "SIG$signal: no summary of the levels played: $(tail -n 1 "$work/rest.txt")"
done
echo "autoplay stopped: ok"
