#!/usr/bin/env bash
# A person opens the shop with the mouse: on a fresh data folder, real pointer clicks (xdotool,
# through the X server, SDL and the game's input) press PLAY, then the main form's shop entrance,
# which opens the shop on its hair tab; a click on a hair tile offers its price, and the close
# button leads back to the catwalk. Screenshots of the start face and of the shop are kept in
# OUTDIR: each shows content, they differ, and the shop one shows the worn hair tile's pink frame
# (#E8457E, content/Art/Shop/shop_tile_selected.svg) where the start face does not.
# Usage: window_shop.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
prepare_window_test "$@"

start_game --screenshot-dir "$outdir" --quit-after 170
reach_catwalk
ok "screenshot start"

click_on UIMainForm shopBtn
until_true "forms" "any(f['name'] == 'ShopUI' for f in a)" "the click on the shop entrance did not open the shop"
ok "frames 5"
ok "ui ShopUI panel/gridRoot/grid/item501/selected"
[ "$(json "a['active']")" = True ] || fail "the worn hair's tile is not the one looked at: $answer"
ok "screenshot shop"
region_of ShopUI item501

click_on ShopUI item502
until_true "ui ShopUI panel/btnBuy" "a['active']" "the click on the tile of hair 502 did not offer its price"
ok "ui ShopUI panel/btnBuy/label"
[ "$(json "a['text']")" = 300 ] || fail "hair 502 does not show its price of 300: $answer"

click_on ShopUI closeBtn
until_true "forms" "not any(f['name'] == 'ShopUI' for f in a)" "the close button did not close the shop"
ok "until procedure ProcedureCatwalk 10"
quit_game

# The two faces: content, different, and the worn tile's frame on the shop.
expect_pink_gain "$pngstat" "$outdir/start.png" "$outdir/shop.png" "the worn tile's frame"
echo "window shop: ok (pink $before_pink -> $after_pink at $region)"
