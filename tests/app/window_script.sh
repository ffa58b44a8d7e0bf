#!/usr/bin/env bash
# Console commands in the window. A scripted first run answers in the window exactly as it does
# headless. Commands on standard input arrive while the window keeps painting (it does not wait
# on the input), `screenshot NAME` saves the shown frame into the screenshot folder and refuses a
# name that is a path, and `quit` ends the game cleanly.
# Usage: window_script.sh MIROVA PNGSTAT SCENARIO. Exit 77 (skipped) when Xvfb is not installed.
set -u
mirova=$1
pngstat=$2
scenario=$3
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb
# Leak checks are off for the same reason as in the window smoke test (the software GL driver).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The same script, headless and in the window: the same answers.
"$mirova" --headless --script "$scenario" --data-dir "$work/headless" >"$work/headless.txt" 2>/dev/null ||
  fail "the headless run of $scenario failed: $(cat "$work/headless.txt")"
DISPLAY=":$display" timeout 120 "$mirova" --script "$scenario" --data-dir "$work/windowed" \
  >"$work/windowed.txt" 2>"$work/windowed-err.txt" ||
  fail "the window run of $scenario failed: $(tail -n 20 "$work/windowed-err.txt")"
diff "$work/headless.txt" "$work/windowed.txt" >"$work/diff.txt" ||
  fail "the window answered otherwise than headless: $(cat "$work/diff.txt")"

# Commands from a pipe, one at a time.
mkfifo "$work/commands"
DISPLAY=":$display" "$mirova" --script - --data-dir "$work/piped" --screenshot-dir "$work/shots" \
  --screenshot-every 0.5 --quit-after 100 <"$work/commands" >"$work/piped.txt" 2>"$work/piped-err.txt" &
game=$!
exec 4>"$work/commands"
answers() { grep -c '' "$work/piped.txt" 2>/dev/null || echo 0; }
wait_answers() {  # wait_answers N: until N answers are out (30 s at most)
  for _ in $(seq 1 300); do
    [ "$(answers)" -ge "$1" ] && return 0
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  fail "waited for answer $1: $(cat "$work/piped.txt"; tail -n 20 "$work/piped-err.txt")"
}
shots() { ls "$work/shots"/shot-*.png 2>/dev/null | wc -l; }
echo "until form LaunchUI 20" >&4
wait_answers 1
before=$(shots)
sleep 3
after=$(shots)
[ $((after - before)) -ge 3 ] ||
  fail "the window did not paint while the input was quiet ($before shots, then $after after 3 s)"
echo "screenshot launch" >&4
echo "screenshot ../escaped" >&4
echo "procedure" >&4
echo "quit" >&4
exec 4>&-
for _ in $(seq 1 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "quit did not end the game"
wait "$game" || fail "mirova exited $? after quit: $(tail -n 20 "$work/piped-err.txt")"
mapfile -t lines <"$work/piped.txt"
[ "${lines[0]}" = "ok" ] || fail "until: ${lines[0]}"
[ "${lines[1]}" = "ok {\"file\":\"$work/shots/launch.png\"}" ] || fail "screenshot: ${lines[1]}"
[[ "${lines[2]}" == "error screenshot takes"* ]] || fail "a path was taken as a screenshot name: ${lines[2]}"
[ "${lines[3]}" = 'ok "ProcedurePreload"' ] || fail "procedure: ${lines[3]}"
[ -e "$work/escaped.png" ] && fail "a screenshot was written outside its folder"
stats=$("$pngstat" "$work/shots/launch.png") || fail "cannot read the named screenshot"
grep -q '"width":540,"height":960' <<<"$stats" || fail "the named shot is not 540 x 960: $stats"
distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
[ "$distinct" -ge 8 ] || fail "the named shot looks blank: $stats"
echo "window script: ok"
