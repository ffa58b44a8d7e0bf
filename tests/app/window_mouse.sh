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
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

start_game --screenshot-dir "$outdir" --quit-after 170
reach_catwalk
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
region_of UIMainForm "$choice"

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
quit_game

# The two faces: content, different, and the choice card on the in-level one.
expect_pink_gain "$pngstat" "$outdir/start.png" "$outdir/level.png" "the choice card"
echo "window mouse: ok ($choice showed $icon; $piece_object worn; pink $before_pink -> $after_pink at $region)"
