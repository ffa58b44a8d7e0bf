#!/usr/bin/env bash
# A person meets the ads of a level in the window: level 3 is walked without a pick; the ad
# network stand-in's interstitial covers the walk at its ad station, the walk stands still under
# it, and a real mouse click (xdotool) on the overlay's close button ends it, after which the walk
# goes on. The level is lost twice, so the fail dialog offers its skip, a rewarded ad: closed by the
# mouse before its countdown ends it grants nothing (still level 3, the dialog still open); the
# same ad watched to its end skips the level. Where to click comes from the console's `rect`
# answers (`rect ads fullScreen/close` for the overlay), when from its `ads` and `level` answers.
# Screenshots of the interstitial, the walk after it, the rewarded ad and the fail dialog after it
# are kept in OUTDIR.
# Usage: window_ads.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped) when
# Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

# The overlay's backdrop (#1A1424 at 97 % over the game): most of the screen while an ad shows.
overlay=1A1424:20

# until_ad KIND: runs frames until the stand-in shows an ad of KIND (interstitial or rewarded).
until_ad() {
  until_true "ads" "a['showing'] is not None and a['showing']['kind'] == '$1'" "no $1 ad showed" 600
}
# close_ad: the close button of the ad on screen, if one shows.
close_ad() {
  ok "ads"
  [ "$(json "a['showing'] is not None")" = True ] && ok "ads close"
  return 0
}
# shot_share NAME COLOUR MIN: the shown frame as NAME.png; at least MIN of the screen near COLOUR.
shot_share() {
  ok "screenshot $1"
  local share
  share=$(colour_share "$pngstat" "$outdir/$1.png" "$2" "0,0,$screen_width,$screen_height")
  awk -v s="$share" -v m="$3" 'BEGIN { exit !(s >= m) }' ||
    fail "$1.png does not show #${2%%:*} over $3 of the screen ($share)"
  echo "$1: #${2%%:*} covers $share of the screen"
}
# lose_level: walks the level without a pick until the fail dialog takes taps, closing any
# interstitial on the way.
lose_level() {
  for _ in $(seq 1 120); do
    ask "until form FailDialog 1"
    [ "$answer" = ok ] && break
    close_ad
  done
  [ "$answer" = ok ] || fail "the level without a pick never ended in the fail dialog: $answer"
  ok "frames 10"
}

start_game --seed 1 --screenshot-dir "$outdir" --quit-after 400 \
  --ads fill=1,fail=0,load=0.2s,interstitial=30s,rewarded=12s
ok "until form LaunchUI 30"
# Level 3 is the first with interstitials; the first station's guide would pause the walk.
ok "call UserProxy.SetLevel 3"
ok "setting set KEY_HAS_SHOWN_GUIDE true"
reach_catwalk
ok "ui UIMainForm levelText"
[ "$(json "a['text']")" = "Level 3" ] || fail "the start face is not level 3's: $answer"
ok "rect UIMainForm tapArea"
screen_width=$(json "int(a['screen']['width'])")
screen_height=$(json "int(a['screen']['height'])")

# The walk reaches its ad station: the interstitial covers it and the walk stands still.
click_on UIMainForm tapArea
until_true "ui UIMainForm gamingUI" "a['active']" "the click on the tap area did not start the walk"
until_ad interstitial
[ "$(json "a['showing']['placement']")" = walk_level_middle_F ] || fail "another interstitial showed: $answer"
ok "level"
step=$(json "a['currentStep']")
[ "$(json "a['gamePause']")" = True ] || fail "the walk goes on under the interstitial: $answer"
ok "frames 30"
shot_share interstitial "$overlay" 0.6
ok "level"
[ "$(json "a['currentStep'] == $step and a['gamePause']")" = True ] ||
  fail "the walk moved on under the interstitial: $answer"

# Closed by the mouse long before its countdown ends: the walk goes on.
ok "ads"
left=$(json "a['showing']['secondsLeft']")
awk -v l="$left" 'BEGIN { exit !(l > 2) }' || fail "the interstitial is nearly over before the click: $answer"
click_on ads fullScreen/close
until_true "ads" "a['showing'] is None" "the click on the close button did not close the interstitial"
until_true "level" "not a['gamePause']" "the walk stayed paused after the interstitial" 200
ok "frames 10"
shot_share walk_resumed "$overlay" 0
share=$(colour_share "$pngstat" "$outdir/walk_resumed.png" "$overlay" "0,0,$screen_width,$screen_height")
awk -v s="$share" 'BEGIN { exit !(s < 0.2) }' || fail "the overlay still covers the walk ($share)"
expect_content "$pngstat" "$outdir/walk_resumed.png"
# The ad station was the last one: the walk goes on to the final stage, where the referees score.
until_true "level" "len(a['playerReferees']) > 0" "the walk never reached the referees after the interstitial" 400

# Lost twice: the second fail dialog offers the skip.
lose_level
until_true "ui FailDialog retryButton" "a['active'] and a['interactable']" "the retry button never took taps"
click_on FailDialog retryButton
ok "frames 5"
close_ad
until_true "ui UIMainForm startUI" "a['active']" "the retry did not lead back to the start face" 200
close_ad
click_on UIMainForm tapArea
until_true "ui UIMainForm gamingUI" "a['active']" "the click on the tap area did not start the walk again"
lose_level
until_true "ui FailDialog skipButton" "a['active'] and a['interactable']" "the second loss offers no skip"

# The skip's rewarded ad closed early by the mouse: no reward.
click_on FailDialog skipButton
until_ad rewarded
[ "$(json "a['showing']['placement']")" = walk_level_fail_skip_R ] || fail "another rewarded ad showed: $answer"
ok "frames 10"
shot_share rewarded "$overlay" 0.6
click_on ads fullScreen/close
until_true "ads" "a['showing'] is None" "the click on the close button did not close the rewarded ad"
ok "frames 30"
ok "state user Level"
[ "$answer" = "ok 3" ] || fail "a rewarded ad closed early skipped the level: $answer"
ok "ui FailDialog skipButton"
[ "$(json "a['active']")" = True ] || fail "the fail dialog is gone after an ad closed early: $answer"
shot_share fail_after_close "$overlay" 0
expect_content "$pngstat" "$outdir/fail_after_close.png"

# The same ad watched to its end skips the level.
click_on FailDialog skipButton
until_ad rewarded
ok "ads wait 30"
ok "frames 10"
ok "state user Level"
[ "$answer" = "ok 4" ] || fail "the rewarded ad watched to its end did not skip the level: $answer"
quit_game
echo "window ads: ok"
