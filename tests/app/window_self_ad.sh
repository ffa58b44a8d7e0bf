#!/usr/bin/env bash
# The self-promotion fallback in the window: the remote list's video (made here by ffmpeg, 4 s,
# served by a promotion server of the test's own) is downloaded by the game; a real mouse click on
# the scratch card's unlock asks for a rewarded ad with no fill, and the video form plays the
# video in its surface. A screenshot while it plays shows the decoded picture there (many
# colours, none covering it); a mouse click on the close during the countdown does nothing; at
# the video's end its end picture (#2A9D8F) fills the surface's place, and the mouse's close
# pays the reward (the card unlocked). The screenshots stay in OUTDIR.
# Usage: window_self_ad.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR [LANGUAGE]. Exit 77
# (skipped) when Xvfb, xdotool, python3 or ffmpeg is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
. "$(dirname "$0")/http_server_lib.sh"
. "$(dirname "$0")/self_ad_lib.sh"
language=${6:-English}
prepare_window_test "$@"
start_promo_server 4

start_game --screenshot-dir "$outdir" --seed 1 --quit-after 300 --lang "$language" "${promo_options[@]}"
reach_catwalk
reach_video_cached
ok "open ScratchCardUI"
ok "frames 10"
click_on ScratchCardUI btnUnlock
ok "until form VideoPlayerUI 10"
until_true "ui VideoPlayerUI videoArea/video" "a['video']['playing'] and a['video']['seconds'] > 1" \
  "the video does not play in its form"
region_of VideoPlayerUI videoArea/video
ok "screenshot playing"

click_on VideoPlayerUI btnClose
ok "frames 10"
ok "forms"
[[ "$answer" == *VideoPlayerUI* ]] || fail "the mouse's close took effect during the countdown: $answer"
until_true "ui VideoPlayerUI videoArea/endPic" "a['active']" "the end picture never showed" 60
ok "frames 10"
ok "screenshot finished"
click_on VideoPlayerUI btnClose
until_true "forms" "'VideoPlayerUI' not in json.dumps(a)" "the mouse's close did not close the video form" 20
ok "ui ScratchCardUI unlockGo"
[ "$(json "a['active']")" = False ] || fail "the video's close did not pay the reward: $answer"
quit_game

expect_content "$pngstat" "$outdir/playing.png"
stats=$("$pngstat" "$outdir/playing.png" --region "$region")
distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
dominant=$(sed -E 's/.*"dominantShare":([0-9.]+).*/\1/' <<<"$stats")
[ "$distinct" -ge 16 ] && awk -v d="$dominant" 'BEGIN { exit !(d < 0.5) }' ||
  fail "the video's place $region looks blank while it plays: $stats"
playing_end=$(colour_share "$pngstat" "$outdir/playing.png" "2A9D8F:10" "$region")
finished_end=$(colour_share "$pngstat" "$outdir/finished.png" "2A9D8F:10" "$region")
awk -v p="$playing_end" -v f="$finished_end" 'BEGIN { exit !(f >= 0.8 && p < 0.2) }' ||
  fail "the end picture does not replace the video ($playing_end -> $finished_end of $region)"
echo "window self-promotion video: ok (region $region: $distinct colours while playing; end picture $finished_end)"
