#!/usr/bin/env bash
# Real pointer input in the window: on a fresh data folder the launch page waits for PLAY; a
# mouse click at the button's place on the 540 x 960 window (the reference layout's (360, 300)
# from the bottom, scaled by 0.75) must reach it through the X server, SDL and the game's input,
# which stores the consent ("EULA": true) and moves on to the catwalk. Escape then goes through
# the key path without ending the game, and a quit request ends it cleanly.
# The window is then resized to 360 x 640: an F12 screenshot has the new size and still shows
# the scene.
# Usage: window_input.sh MIROVA PNGSTAT. Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
mirova=$1
pngstat=$2
. "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool
start_xvfb
export DISPLAY=":$display"

# Leak checks are off for the same reason as in the window smoke test (the software GL driver).
# The game runs until the test ends it (SIGTERM is a quit request to the window).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$mirova" --data-dir "$work/data" --quit-after 100 >"$work/out.txt" 2>"$work/err.txt" &
game=$!
window=$(timeout 40 xdotool search --sync --name "Mirova Runway" | head -n 1)
[ -n "$window" ] || fail "no game window appeared: $(tail -n 20 "$work/err.txt")"
consented() { grep -q '"EULA": *true' "$work/data/settings.json" 2>/dev/null; }

# The consent page: nothing is stored before PLAY.
sleep 3
consented && fail "the consent was stored before PLAY"
# The button takes taps once the page has settled (a slow machine takes longer): tap until it
# answers.
for _ in $(seq 1 60); do
  xdotool mousemove --window "$window" 270 735 click 1
  sleep 0.5
  consented && break
done
consented || fail "the clicks on PLAY did not reach the button: $(tail -n 20 "$work/err.txt")"
xdotool key --window "$window" Escape
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended on Escape at the catwalk: $(tail -n 20 "$work/err.txt")"

# Resized, the frame follows the new drawable size (F12 shots go to <data dir>/screenshots).
xdotool windowsize "$window" 360 640
sleep 1
xdotool key --window "$window" F12
for _ in $(seq 1 50); do
  shot=$(ls "$work/data/screenshots"/*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] && break
  sleep 0.1
done
[ -n "$shot" ] || fail "F12 wrote no screenshot: $(tail -n 20 "$work/err.txt")"
sleep 0.5  # the picture is written whole before the next frame; give the file a moment
stats=$("$pngstat" "$shot") || fail "cannot read $shot"
grep -q '"width":360,"height":640' <<<"$stats" || fail "the resized window's shot is not 360 x 640: $stats"
distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
[ "$distinct" -ge 8 ] || fail "the resized window's shot looks blank: $stats"
kill -TERM "$game"
wait "$game" || fail "mirova exited $? on a quit request: $(tail -n 20 "$work/err.txt")"
echo "window input: ok"
