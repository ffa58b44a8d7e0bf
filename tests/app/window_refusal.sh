#!/usr/bin/env bash
# Where the window would open, a data folder or resource tree the game cannot use stops the
# start too: the line goes to stderr and into a message box (closed here with Return where the
# display can show one), no game window plays, and the exit code is 1.
# Usage: window_refusal.sh MIROVA. Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
mirova=$1
. "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool
start_xvfb
export DISPLAY=":$display"

touch "$work/file"
for args in "--data-dir|$work/file" "--resources|/nonexistent|--data-dir|$work/data"; do
  IFS='|' read -r -a run <<<"$args"
  option=${run[0]}
  folder=${run[1]}
  # Presses Return in the box once it is there (it is titled as the game window is).
  timeout 30 xdotool search --sync --name "Mirova Runway" key --window %1 Return >/dev/null 2>&1 &
  closer=$!
  # Leak checks are off as in the other window tests (the display libraries).
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 60 \
    "$mirova" "${run[@]}" --quit-after 20 >"$work/out.txt" 2>"$work/err.txt"
  rc=$?
  kill "$closer" 2>/dev/null
  wait "$closer" 2>/dev/null
  [ "$rc" -eq 1 ] || fail "$option $folder in the window exited $rc, not 1: $(tail -n 5 "$work/err.txt")"
  [ "$(wc -l <"$work/err.txt")" -eq 1 ] && grep -q "^mirova: cannot use the .* '$folder': " "$work/err.txt" ||
    fail "$option $folder: not the one line naming the folder: $(cat "$work/err.txt")"
  [ ! -s "$work/out.txt" ] || fail "$option $folder printed: $(head -n 3 "$work/out.txt")"
done
echo "window refusal: ok"
