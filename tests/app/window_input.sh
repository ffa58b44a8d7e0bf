#!/usr/bin/env bash
# Real pointer input in the window: on a fresh data folder the launch page waits for PLAY; a
# mouse click at the button's place on the 540 x 960 window (the reference layout's (360, 300)
# from the bottom, scaled by 0.75) must reach it through the X server, SDL and the game's input,
# which stores the consent ("EULA": true) and moves on to the catwalk. Escape then goes through
# the key path without ending the game.
# Usage: window_input.sh MIROVA. Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
mirova=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb
export DISPLAY=":$display"

# Leak checks are off for the same reason as in the window smoke test (the software GL driver).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$mirova" --data-dir "$work/data" --quit-after 24 >"$work/out.txt" 2>"$work/err.txt" &
game=$!
window=$(timeout 20 xdotool search --sync --name "Mirova Runway" | head -n 1)
[ -n "$window" ] || fail "no game window appeared: $(tail -n 20 "$work/err.txt")"

# The consent page: nothing is stored before PLAY, however long it waits.
sleep 8
grep -q '"EULA": *true' "$work/data/settings.json" 2>/dev/null && fail "the consent was stored before PLAY"
xdotool mousemove --window "$window" 270 735 click 1
for _ in $(seq 1 80); do
  grep -q '"EULA": *true' "$work/data/settings.json" 2>/dev/null && break
  sleep 0.1
done
grep -q '"EULA": *true' "$work/data/settings.json" 2>/dev/null ||
  fail "the click on PLAY did not reach the button: $(tail -n 20 "$work/err.txt")"
xdotool key --window "$window" Escape
wait "$game" || fail "mirova exited $?: $(tail -n 20 "$work/err.txt")"
echo "window input: ok"
