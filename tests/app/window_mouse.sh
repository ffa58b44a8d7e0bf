#!/usr/bin/env bash
# A person plays the catwalk with the mouse: on a fresh data folder, real pointer clicks (xdotool,
# through the X server, SDL and the game's input) press PLAY, tap the main form's tap area, which
# starts the walk (gamingUI active), and press a choice button at the first station, which
# dresses the model in the piece that button shows. Where to click is read from the console's
# `rect` answers (screen pixels, origin bottom-left) and mapped to the window by the window's
# size over the screen's. Screenshots of the start face and of the in-level face are kept in
# OUTDIR: each shows content, they differ, and the in-level one shows the choice card's pink
# border (#E8457E, content/Art/Main/choice_card.svg) over the clicked button's rectangle where
# the start face does not.
# Usage: window_mouse.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool or python3 is not installed.
set -u
mirova=$1
pngstat=$2
mirova_data=$3
bodyparts=$4
outdir=$5
. "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool python3
start_xvfb
export DISPLAY=":$display"
# Leak checks are off for the same reason as in the window smoke test (the software GL driver).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$outdir"
mkdir -p "$outdir"

mkfifo "$work/commands"
"$mirova" --script - --data-dir "$work/data" --screenshot-dir "$outdir" --quit-after 170 \
  <"$work/commands" >"$work/answers.txt" 2>"$work/err.txt" &
game=$!
exec 4>"$work/commands"
window=$(timeout 40 xdotool search --sync --name "Mirova Runway" | head -n 1)
[ -n "$window" ] || fail "no game window appeared: $(tail -n 20 "$work/err.txt")"

asked=0
answer=
# ask COMMAND: sends one console line and sets `answer` to its reply (60 s at most).
ask() {
  echo "$1" >&4
  asked=$((asked + 1))
  for _ in $(seq 1 600); do
    if [ "$(grep -c '' "$work/answers.txt")" -ge "$asked" ]; then
      answer=$(sed -n "${asked}p" "$work/answers.txt")
      return 0
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  fail "no answer to '$1': $(tail -n 20 "$work/err.txt")"
}
# ok COMMAND: ask, and fail unless the reply is ok.
ok() {
  ask "$1"
  [[ "$answer" == ok* ]] || fail "'$1' answered: $answer"
}
# json EXPRESSION: a Python expression over `a`, the last reply's JSON.
json() { python3 -c 'import json, sys; a = json.loads(sys.argv[1][3:]); print(eval(sys.argv[2]))' "$answer" "$1"; }

# The window's size and the screen's: a console pixel maps to the window by their ratio.
eval "$(xdotool getwindowgeometry --shell "$window")"
window_width=$WIDTH
window_height=$HEIGHT
# click_on FORM PATH: a real mouse click at the centre of the element's rectangle.
click_on() {
  ok "rect $1 $2"
  local point
  point=$(json "'%d %d' % ((a['x'] + a['width'] / 2) * $window_width / a['screen']['width'],
                           (a['screen']['height'] - a['y'] - a['height'] / 2) * $window_height / a['screen']['height'])")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $point click 1
}
# until_true COMMAND EXPRESSION WHAT: runs COMMAND after a few frames until EXPRESSION holds.
until_true() {
  for _ in $(seq 1 40); do
    ok "frames 5"
    ok "$1"
    [ "$(json "$2")" = True ] && return 0
  done
  fail "$3: $answer"
}

ok "until form LaunchUI 30"
# PLAY takes taps once the page has settled: click until the catwalk is reached.
for _ in $(seq 1 20); do
  click_on LaunchUI playButton
  ask "until procedure ProcedureCatwalk 3"
  [ "$answer" = ok ] && break
done
[ "$answer" = ok ] || fail "the mouse clicks on PLAY did not lead to the catwalk: $answer"
ok "until form UIMainForm 10"
ok "until form FloatRoot 10"
ok "frames 5"
ok "ui UIMainForm startUI"
[ "$(json "a['active']")" = True ] || fail "the start face is not shown: $answer"
ok "screenshot start"

# The tap area covers the screen; a click on it starts the walk.
click_on UIMainForm tapArea
until_true "ui UIMainForm gamingUI" "a['active']" "the click on the tap area did not start the walk"
ok "ui UIMainForm startUI"
[ "$(json "a['active']")" = False ] || fail "the start face stayed after the walk started: $answer"

# The first station: the first-time guide holds the walk until a choice is pressed.
until_true "level" "a['currentStep'] == 1 and a['gamePause']" "the walk did not stop at the first station"
ok "ui UIMainForm buttonsRoot"
# The last button shown, with the icon it shows.
read -r choice icon < <(json "' '.join([(c['name'], [i['sprite'] for i in c['children'] if i['name'] == 'Icon'][0])
                                        for c in a['children'] if c['active']][-1])")
[ -n "$icon" ] || fail "no choice button shows a piece: $answer"
ok "screenshot level"
ok "rect UIMainForm $choice"
region=$(json "'%d,%d,%d,%d' % (a['x'], a['screen']['height'] - a['y'] - a['height'], a['width'], a['height'])")

"$mirova_data" dump --table BodyParts "$bodyparts" >"$work/bodyparts.json" || fail "cannot read $bodyparts"
piece=$(python3 -c 'import json, sys
rows = [r for r in json.load(open(sys.argv[1])) if r["ImageName"] == sys.argv[2]]
print(rows[0]["Id"], rows[0]["ObjectName"] if len(rows) == 1 else "")' "$work/bodyparts.json" "$icon")
read -r piece_id piece_object <<<"$piece"
[ -n "$piece_object" ] || fail "no single piece has the icon '$icon'"

click_on UIMainForm "$choice"
until_true "level" "a['playerPick'] is not None" "the click on $choice picked nothing"
[ "$(json "a['playerPick']")" = "$piece_id" ] ||
  fail "the click on $choice, showing $icon, picked another piece than $piece_id: $answer"
[ "$(json "a['gamePause']")" = False ] || fail "the walk did not go on after the pick: $answer"
type=$(json "[p['type'] for p in a['offered'] if p['id'] == $piece_id][0]")
ok "character player"
[ "$(json "a['pieces'].get('$type')")" = "$piece_object" ] ||
  fail "the model does not wear $piece_object ($type) after the click: $answer"
ok "quit"
exec 4>&-
wait "$game" || fail "mirova exited $? after quit: $(tail -n 20 "$work/err.txt")"

# The two faces: content, different, and the choice card on the in-level one.
start_shot=$outdir/start.png
level_shot=$outdir/level.png
for shot in "$start_shot" "$level_shot"; do
  [ -s "$shot" ] || fail "no screenshot $shot"
  stats=$("$pngstat" "$shot") || fail "cannot read $shot"
  distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
  dominant=$(sed -E 's/.*"dominantShare":([0-9.]+).*/\1/' <<<"$stats")
  [ "$distinct" -ge 8 ] && awk -v d="$dominant" 'BEGIN { exit !(d < 0.9) }' ||
    fail "$shot looks blank: $stats"
done
cmp -s "$start_shot" "$level_shot" && fail "the start face and the in-level face are the same picture"
pink() { "$pngstat" "$1" --near E8457E:16 --region "$region" | sed -E 's/.*"#E8457E":([0-9.]+).*/\1/'; }
start_pink=$(pink "$start_shot")
level_pink=$(pink "$level_shot")
awk -v s="$start_pink" -v l="$level_pink" 'BEGIN { exit !(l >= 0.05 && l >= s + 0.04) }' ||
  fail "the in-level face does not show the choice card at $region ($level_pink of it pink, $start_pink before)"
echo "window mouse: ok ($choice showed $icon; $piece_object worn; pink $start_pink -> $level_pink at $region)"
