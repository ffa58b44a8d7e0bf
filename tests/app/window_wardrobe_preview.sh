#!/usr/bin/env bash
# The wardrobe preview shows its model in the window: on a fresh data folder, PLAY by mouse, then
# `open ClothesDebugUI`. Its stage shows the model's skin (#F6D7C3, the body art), a real click on
# the denim trousers' button (#5B7DB1, content/Prefabs/Characters/character.base.json) puts that
# colour on the stage, and a real drag over the stage turns the model: the flat figure seen
# from the side covers less of the stage. Screenshots of the three faces stay in OUTDIR.
# Usage: window_wardrobe_preview.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77
# (skipped) when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

skin=F6D7C3:12
pants=5B7DB1:30
# at_least SHARE LIMIT WHAT: fails unless SHARE >= LIMIT.
at_least() {
  awk -v s="$1" -v l="$2" 'BEGIN { exit !(s >= l) }' || fail "$3 ($1, wanted at least $2)"
}

start_game --screenshot-dir "$outdir" --quit-after 170
reach_catwalk
ok "screenshot catwalk"
ok "open ClothesDebugUI"
ok "until form ClothesDebugUI 10"
ok "frames 40"
ok "screenshot preview"
region_of ClothesDebugUI stage
stage=$region
expect_content "$pngstat" "$outdir/preview.png"
catwalk_skin=$(colour_share "$pngstat" "$outdir/catwalk.png" "$skin" "$stage")
preview_skin=$(colour_share "$pngstat" "$outdir/preview.png" "$skin" "$stage")
preview_pants=$(colour_share "$pngstat" "$outdir/preview.png" "$pants" "$stage")
at_least "$preview_skin" 0.02 "the preview's stage at $stage does not show the model's skin"

click_on ClothesDebugUI Piece333
ok "frames 10"
ok "screenshot dressed"
dressed_pants=$(colour_share "$pngstat" "$outdir/dressed.png" "$pants" "$stage")
awk -v b="$preview_pants" -v d="$dressed_pants" 'BEGIN { exit !(d >= 0.01 && d >= b + 0.008) }' ||
  fail "the click on the denim trousers did not show them on the model ($preview_pants -> $dressed_pants of $stage denim)"

# A drag from the stage's middle to the left, clear of its reset button and hint: one move, so
# one turn (by the move's length times the form's RotateSpeed, 1 degree a pixel).
ok "rect ClothesDebugUI stage"
read -r sx sy <<<"$(json "'%d %d' % ((a['x'] + a['width'] / 2) * $window_width / a['screen']['width'],
                                     (a['screen']['height'] - a['y'] - a['height'] / 2) * $window_height / a['screen']['height'])")"
xdotool mousemove --window "$window" "$sx" "$sy" mousedown 1
ok "frames 2"
xdotool mousemove --window "$window" "$((sx - 25))" "$sy"
ok "frames 20"
xdotool mouseup 1
ok "frames 30"
ok "screenshot turned"
turned_pants=$(colour_share "$pngstat" "$outdir/turned.png" "$pants" "$stage")
turned_skin=$(colour_share "$pngstat" "$outdir/turned.png" "$skin" "$stage")
cmp -s "$outdir/dressed.png" "$outdir/turned.png" && fail "the drag changed nothing on the screen"
awk -v d="$dressed_pants" -v t="$turned_pants" 'BEGIN { exit !(t > 0 && t <= 0.85 * d) }' ||
  fail "the drag did not turn the model (denim $dressed_pants of $stage before, $turned_pants after)"
at_least "$turned_skin" 0.003 "the turned model's skin is gone from $stage"
quit_game
echo "window wardrobe preview: ok (skin $catwalk_skin on the catwalk, $preview_skin in the preview;" \
  "denim $preview_pants -> $dressed_pants dressed -> $turned_pants turned, at $stage)"
