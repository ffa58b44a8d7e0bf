#!/usr/bin/env bash
# A person scratches the card with the mouse: on a fresh data folder the scratch card is opened
# from the console, its unlock button is pressed with the real pointer (xdotool, through the X
# server, SDL and the game's input) and the short rewarded ad runs out; then real mouse drags
# rub the cover. After the first drag the strip under its path no longer shows the cover's
# silver (B4B9C8, content/Art/Scratch/scratch_cover.svg) while the rest of the cover still
# does; after enough drags the cover goes, the reward dialog follows, and its button puts the
# reward in. Screenshots before, after the first drag and of the reveal stay in OUTDIR.
# Usage: window_scratch.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

start_game --screenshot-dir "$outdir" --seed 1 --ads rewarded=1s --quit-after 170
reach_catwalk
ok "open ScratchCardUI"
ok "frames 5"
ok "state user"
coins_before=$(json "a['Coin']")

ok "rect ScratchCardUI maskImage"
# The cover's rectangle in window pixels.
read -r left right top bottom < <(json "'%d %d %d %d' % (
  a['x'] * $window_width / a['screen']['width'], (a['x'] + a['width']) * $window_width / a['screen']['width'],
  (a['screen']['height'] - a['y'] - a['height']) * $window_height / a['screen']['height'],
  (a['screen']['height'] - a['y']) * $window_height / a['screen']['height'])")
# One drag: press at the left edge, move across in steps, release at the right edge; each move is
# answered by a frame before the next (the game paints between console lines).
drag_row() {
  local y=$1 x
  xdotool mousemove --window "$window" "$left" "$y" mousedown 1
  for x in $(seq "$left" 24 "$right"); do
    xdotool mousemove --window "$window" "$x" "$y"
    ok "frames 1"
  done
  xdotool mousemove --window "$window" "$right" "$y" mouseup 1
  ok "frames 2"
}
middle=$(((top + bottom) / 2))

# Locked, the unlock panel over it: a drag below the button erases nothing.
drag_row "$((bottom - 20))"
click_on ScratchCardUI btnUnlock
until_true "ui ScratchCardUI unlockGo" "not a['active']" "the unlock by ad did not unlock the card"
ok "frames 5"
ok "screenshot before"
drag_row "$middle"
ok "screenshot scratched"
ok "ui ScratchCardUI maskImage"
[ "$(json "a['active']")" = True ] || fail "one drag finished the card: $answer"

# The strip under the drag path (screenshot pixels: the console's screen size) against the
# cover's upper part, before and after.
ok "rect ScratchCardUI maskImage"
read -r path_region upper_region locked_region < <(json "'%d,%d,%d,%d %d,%d,%d,%d %d,%d,%d,%d' % (
  a['x'] + 20, a['screen']['height'] - a['y'] - a['height'] / 2 - 8, a['width'] - 40, 16,
  a['x'] + 20, a['screen']['height'] - a['y'] - a['height'] + 10, a['width'] - 40, 30,
  a['x'] + 20, a['screen']['height'] - a['y'] - 28, a['width'] - 40, 16)")
before_shot=$outdir/before.png
scratched_shot=$outdir/scratched.png
for shot in "$before_shot" "$scratched_shot"; do expect_content "$pngstat" "$shot"; done
path_before=$(colour_share "$pngstat" "$before_shot" B4B9C8:40 "$path_region")
path_after=$(colour_share "$pngstat" "$scratched_shot" B4B9C8:40 "$path_region")
upper_after=$(colour_share "$pngstat" "$scratched_shot" B4B9C8:40 "$upper_region")
locked_after=$(colour_share "$pngstat" "$before_shot" B4B9C8:40 "$locked_region")
awk -v l="$locked_after" 'BEGIN { exit !(l >= 0.6) }' ||
  fail "the drag before the unlock erased the cover ($locked_after of $locked_region silver)"
awk -v b="$path_before" -v a="$path_after" -v u="$upper_after" 'BEGIN { exit !(b >= 0.6 && a <= 0.15 && u >= 0.6) }' ||
  fail "the drag did not erase the cover under its path ($path_before -> $path_after of $path_region silver; $upper_after above it)"

# Rub the rest away: rows a brush apart over the whole cover, until the cover goes.
for y in $(seq "$((top + 12))" 30 "$((bottom - 6))"); do
  drag_row "$y"
  ok "ui ScratchCardUI maskImage"
  [ "$(json "a['active']")" = False ] && break
done
[ "$(json "a['active']")" = False ] || fail "the drags over the whole cover did not finish the card: $answer"
ok "until form GeneralReward 5"
# The panel has scaled in after 0.3 s.
ok "frames 20"
ok "screenshot reveal"
ok "ui GeneralReward container/imgIcon"
[ "$(json "a['sprite']")" = item_currency_1 ] || fail "the seeded card's reward is not coins: $answer"
ok "ui GeneralReward container/textCount"
count=$(json "a['text'].lstrip('+')")
click_on GeneralReward btnGet
until_true "state user" "a['Coin'] == $coins_before + $count" "the reward's button did not put $count coins in"
quit_game
expect_content "$pngstat" "$outdir/reveal.png"
echo "window scratch: ok (silver under the drag $path_before -> $path_after, above it $upper_after; reward $count coins on $coins_before)"
