#!/usr/bin/env bash
# A person reaches the settings from the start screen: on a fresh data folder, real pointer
# clicks (xdotool) press PLAY, then the gear at the start screen's top right, which opens the
# settings dialog; a click on its sound switch mutes the sound groups and stores the choice. The
# start face is shot at three window sizes (the gear keeps its corner, clear of the banner strip at
# the foot), and the settings dialog, the rating prompt, the developer panel and the back door are
# shot in English and, in a second run, in German. Every shot must show content; the start faces
# show the gear's pink ring where it sits.
# Usage: window_settings.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

# shoot NAME: a screenshot of the frame shown now, which must show content.
shoot() {
  ok "screenshot $1"
  expect_content "$pngstat" "$outdir/$1.png"
}
# the_forms LANG: the four forms of the settings and developer screens, each shot and closed.
the_forms() {
  ok "open SettingUI"
  ok "frames 20"
  shoot "settings_$1"
  ok "close SettingUI"
  ok "open ScoreGuideUI"
  ok "frames 10"
  shoot "rating_$1"
  ok "close ScoreGuideUI"
  ok "open DebugUI"
  ok "frames 10"
  shoot "debug_$1"
  ok "close DebugUI"
  ok "open KelmoBackDoor"
  ok "frames 2"
  shoot "backdoor_$1"
  ok "seconds 1.2"
}

start_game --screenshot-dir "$outdir" --quit-after 400 --lang English
reach_catwalk

# The gear at three sizes: its ring's pink covers a good part of its rectangle in each shot.
for size in "540 960" "540 1200" "600 800"; do
  # shellcheck disable=SC2086
  xdotool windowsize "$window" $size
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_width=$WIDTH
  window_height=$HEIGHT
  ok "frames 10"
  name="start_${WIDTH}x${HEIGHT}"
  shoot "$name"
  region_of UIMainForm settingBtn
  pink=$(colour_share "$pngstat" "$outdir/$name.png" E8457E:16 "$region")
  awk -v p="$pink" 'BEGIN { exit !(p >= 0.1) }' || fail "the gear does not show at $region in $name ($pink pink)"
done

# The gear by mouse opens the settings; the sound switch by mouse mutes and stores.
click_on UIMainForm settingBtn
until_true "forms" "any(f['name'] == 'SettingUI' for f in a)" "the click on the gear did not open the settings"
ok "frames 20"
ok "procedure"
[ "$(json "a")" = ProcedureCatwalk ] || fail "the gear's click left the catwalk: $answer"
ok "level"
[ "$(json "a['currentStep']")" = 0 ] || fail "the gear's click started the level: $answer"
click_on SettingUI panel/soundRow/soundToggle
until_true "setting get Setting.SoundMuted" "a == True" "the click on the sound switch did not mute the sound"
ok "setting get Setting.UISoundMuted"
[ "$(json "a")" = True ] || fail "the sound switch left the UI sounds on: $answer"
ok "sound play 3006"
[ "$(json "a['heard']")" = False ] || fail "a UI sound asked for while muted is heard: $answer"
ok "close SettingUI"
xdotool windowsize "$window" 540 960
eval "$(xdotool getwindowgeometry --shell "$window")"
window_width=$WIDTH
window_height=$HEIGHT
ok "frames 10"
the_forms English
quit_game

# German, the long language: the same forms.
rm -f "$work/commands"
asked=0
rm -rf "$work/data"
start_game --screenshot-dir "$outdir" --quit-after 400 --lang German
reach_catwalk
the_forms German
quit_game
echo "window settings: ok"
