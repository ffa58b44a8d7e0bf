#!/usr/bin/env bash
# A person visits the dressing room with the mouse: on a fresh data folder with the main form's
# dressing-room entrance switched on by its A/B group, at level 2, a real pointer click
# (xdotool, through the X server, SDL and the game's input) on the entrance switches to the
# dressing-room scene; two clicks buy its first two pieces; its screenshot is kept in OUTDIR and
# shows content that differs from the catwalk's; a real drag to the right across the room pans the camera to the left (the console's
# `room` reports the camera before and after); the form's close button leads back to the catwalk.
# Usage: window_dressing_room.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77
# (skipped) when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

start_game --screenshot-dir "$outdir" --quit-after 170 --ab div_dressing_room=1
ok "until form LaunchUI 30"
ok "call UserProxy.SetLevel 2"
reach_catwalk
until_true "ui UIMainForm startUI/shop" "a['active'] and a['interactable']" "the dressing-room entrance did not show at level 2"
ok "screenshot catwalk"

click_on UIMainForm shop
ok "until procedure ProcedureDressroom 20"
ok "until form DressingRoomUI 10"
ok "frames 10"
# Two pieces bought by mouse, each shown by its camera show before the next tap.
ok "call UserProxy.AddCoin 600"
ok "frames 2"
for piece in wardrobe_1 shoe_rack_1; do
  click_on DressingRoomUI UnlockButton0
  until_true "room" "not a['movingCamera'] and '$piece' in a['furniture']" "the click did not unlock $piece" 60 "frames 10"
done
ok "frames 5"
ok "screenshot room"

# The drag starts left of the window's middle, clear of the form's buttons and title.
sx=$((window_width / 3))
sy=$((window_height / 2))
ok "room"
before=$(json "a['camera'][0]")
xdotool mousemove --window "$window" "$sx" "$sy" mousedown 1
for step in $(seq 1 12); do
  ok "frames 2"
  xdotool mousemove --window "$window" "$((sx + step * 10))" "$sy"
done
ok "frames 2"
ok "room"
dragging=$(json "a['dragging']")
during=$(json "a['camera'][0]")
xdotool mouseup 1
ok "frames 5"
ok "room"
after=$(json "a['camera'][0]")
[ "$dragging" = True ] || fail "the room did not follow the press: $answer"
awk -v b="$before" -v d="$during" -v a="$after" 'BEGIN { exit !(d < b - 0.2 && a < b - 0.2) }' ||
  fail "a drag to the right did not pan the camera to the left (x $before, $during while dragging, $after after)"

click_on DressingRoomUI closeBtn
ok "until procedure ProcedureCatwalk 20"
ok "until form UIMainForm 10"
quit_game

room_shot=$outdir/room.png
catwalk_shot=$outdir/catwalk.png
for shot in "$room_shot" "$catwalk_shot"; do expect_content "$pngstat" "$shot"; done
cmp -s "$room_shot" "$catwalk_shot" && fail "the dressing room looks like the catwalk"
echo "window dressing room: ok (camera x $before -> $during while dragging -> $after)"
