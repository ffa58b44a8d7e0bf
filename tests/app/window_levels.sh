#!/usr/bin/env bash
# A person plays a won and a lost level with the mouse: on a fresh data folder, real pointer
# clicks (xdotool, through the X server, SDL and the game's input) press PLAY and the tap area,
# and at each station of level 1 the choice button showing the theme's piece; after the win a
# cell of the attack list other than the one it would send by itself, the leaderboard's close
# button once it takes taps and the success dialog's plain claim, which leads to level 2's start
# face. Level 2 is walked without a pick, the rival wins, and the fail dialog's retry leads back
# to level 2's start face. Where to click comes from the console's `rect` answers, when from its
# `ui` and `level` answers. Screenshots of the leaderboard, the success dialog (its pointer
# swinging, before the claim shows), the next start face, the fail dialog and the start face after
# the retry are kept in OUTDIR: each shows content, differs from the one before and shows a known
# colour of the form's art over one of its widgets.
# Usage: window_levels.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

# The widget region and colour each screenshot is checked on: "NAME REGION RRGGBB:TOLERANCE MIN".
checks=()
# shot NAME RRGGBB:TOLERANCE MIN: saves the shown frame as NAME.png; `region` must hold the region
# where at least MIN of the pixels are near the colour.
shot() {
  ok "screenshot $1"
  checks+=("$1 $region $2 $3")
}
# start_face LEVEL: waits for the start face of LEVEL and checks its level badge.
start_face() {
  until_true "ui UIMainForm startUI" "a['active']" "the start face did not come back" 80
  ok "ui UIMainForm levelText"
  [ "$(json "a['text']")" = "Level $1" ] || fail "the start face is not level $1's: $answer"
  ok "level"
  [ "$(json "a['level'] == $1 and not a['isGameStart']")" = True ] || fail "level $1 is not waiting to start: $answer"
}
# start_walk: a click on the tap area, which covers the start face, starts the walk.
start_walk() {
  click_on UIMainForm tapArea
  until_true "ui UIMainForm gamingUI" "a['active']" "the click on the tap area did not start the walk"
}

start_game --seed 1 --screenshot-dir "$outdir" --quit-after 400
reach_catwalk
start_face 1

# Level 1: at each station the button that shows the theme's piece.
ok "level"
stations=$(json "len(a['stations'])")
start_walk
for step in $(seq 1 "$stations"); do
  until_true "level" "a['currentStep'] == $step and a['correct'] is not None" "the walk did not reach station $step" 200
  correct=$(json "a['correct']")
  icon=$(python3 -c 'import json, sys
print([r["ImageName"] for r in json.load(open(sys.argv[1])) if r["Id"] == int(sys.argv[2])][0])' \
    "$work/bodyparts.json" "$correct")
  ok "ui UIMainForm buttonsRoot"
  choice=$(json "[c['name'] for c in a['children'] if c['active'] and c.get('interactable')
                  and [i for i in c['children'] if i['name'] == 'Icon' and i['sprite'] == '$icon']][0]") ||
    fail "no choice button shows $icon at station $step: $answer"
  click_on UIMainForm "$choice"
  until_true "level" "a['playerPick'] is not None" "the click on $choice at station $step picked nothing"
  [ "$(json "a['playerPick']")" = "$correct" ] || fail "the click on $choice, showing $icon, picked another piece: $answer"
done

# The attack list: a click on its last cell, which it would not send by itself (it sends the
# last-used prop, first in the list, after 3 s).
until_true "ui UIMainForm kickLoader/GamePropsInnerUI" "a['active']" "no attack list after the win" 600 "frames 2"
ok "ui UIMainForm kickLoader/GamePropsInnerUI/panel/grid"
prop=$(json "[c['name'] for c in a['children'] if c['active'] and c['name'].startswith('Prop')][-1]") ||
  fail "the attack list shows no cell: $answer"
click_on UIMainForm "$prop"
# A locked cell plays its rewarded ad first: watched to its end.
ok "ads wait 20"
ok "frames 5"
ok "state user SelectingAni"
[ "$answer" = "ok ${prop#Prop}" ] || fail "the click on the attack list's $prop was not taken: $answer"

# The leaderboard: the player's row, then its close button once it takes taps.
ok "until form GlobalLeaderBoardUI 40"
ok "frames 10"
region_of GlobalLeaderBoardUI closeButton/tapText
shot leaderboard E0458C:48 0.2
until_true "ui GlobalLeaderBoardUI closeButton" "a['active'] and a['interactable']" \
  "the leaderboard's close button never took taps" 200
click_on GlobalLeaderBoardUI closeButton

# The success dialog: the pointer swings and only the ad claim shows for its first 2 s.
ok "until form SuccessDialog 10"
ok "frames 3"
ok "ui SuccessDialog defaultGo"
[ "$(json "a['active']")" = False ] || fail "the plain claim showed at once: $answer"
region_of SuccessDialog adGo
shot success 34B46A:40 0.2
until_true "ui SuccessDialog defaultGo" "a['active'] and a['interactable']" "the plain claim never showed" 200
click_on SuccessDialog defaultGo
start_face 2
region_of UIMainForm tapText
shot next_start E8457E:40 0.2

# Level 2: no pick at any station, so the rival, right on the stations of its plan, wins.
ok "level"
[ "$(json "len(a['correctSteps']) > 0")" = True ] || fail "the rival of level 2 plans no right pick: $answer"
start_walk
ok "until form FailDialog 90"
ok "frames 10"
ok "level"
[ "$(json "a['isWin']")" = False ] || fail "the fail dialog opened after a won level: $answer"
region_of FailDialog retryButton
shot fail 34B46A:40 0.2
until_true "ui FailDialog retryButton" "a['active'] and a['interactable']" "the retry button never took taps"
click_on FailDialog retryButton
start_face 2
region_of UIMainForm tapText
shot retry_start E8457E:40 0.2
quit_game

previous=
for check in "${checks[@]}"; do
  read -r name region colour least <<<"$check"
  file=$outdir/$name.png
  expect_content "$pngstat" "$file"
  [ -n "$previous" ] && cmp -s "$previous" "$file" && fail "$name.png is the same picture as the one before"
  share=$(colour_share "$pngstat" "$file" "$colour" "$region")
  awk -v s="$share" -v m="$least" 'BEGIN { exit !(s >= m) }' ||
    fail "$name.png does not show #${colour%%:*} at $region ($share of it, $least wanted)"
  echo "$name: #${colour%%:*} covers $share of $region"
  previous=$file
done
echo "window levels: ok"
