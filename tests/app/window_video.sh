#!/usr/bin/env bash
# A video plays in the window: a small test video made here by the ffmpeg command (a moving test
# pattern and a tone, 64 x 64, 4 s) is played on the console's debug video surface, looping;
# the surface answers prepared and playing, its time moves on with the frames, and a screenshot
# shows the decoded picture in the surface's square (many colours, none covering it) where a
# screenshot after `video stop` shows none of its colours. A file that is not a video and a URL
# are refused with their reasons. The screenshots stay in OUTDIR.
# Usage: window_video.sh MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR. Exit 77 (skipped)
# when Xvfb, xdotool, python3 or ffmpeg is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
require_tools ffmpeg
prepare_window_test "$@"

clip=$work/clip.mp4
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=64x64:rate=25:duration=4 \
  -f lavfi -i sine=frequency=440:sample_rate=44100:duration=4 -c:v mpeg4 -pix_fmt yuv420p -c:a aac "$clip" ||
  fail "ffmpeg could not make the test video"
echo "not a video" >"$work/notes.mp4"

start_game --screenshot-dir "$outdir" --seed 1 --quit-after 120
ok "frames 10"
ok "video"
[ "$(json "a['shown'] or a['prepared']")" = False ] || fail "the surface shows before any play: $answer"

ok "video play $clip loop"
[ "$(json "a['prepared'] and a['playing'] and a['width'] == 64 and a['height'] == 64")" = True ] ||
  fail "the video is not prepared and playing at 64 x 64: $answer"
until_true "video" "a['seconds'] > 1 and a['playing'] and a['shown']" "the video's time does not move on"
region=$(json "'%d,%d,%d,%d' % (a['region']['x'], a['region']['y'], a['region']['width'], a['region']['height'])")
ok "screenshot playing"
ok "video stop"
ok "frames 5"
ok "screenshot stopped"
ok "video"
[ "$(json "a['shown'] or a['playing'] or a['prepared']")" = False ] || fail "the video did not stop: $answer"

ask "video play $work/notes.mp4"
[[ "$answer" == "error cannot play '$work/notes.mp4': not a video file"* ]] || fail "a text file was played: $answer"
ask "video play http://127.0.0.1:9/clip.mp4"
[[ "$answer" == "error cannot play 'http://127.0.0.1:9/clip.mp4': only local files"* ]] || fail "a URL was played: $answer"
quit_game

playing=$outdir/playing.png
stopped=$outdir/stopped.png
expect_content "$pngstat" "$playing"
stats=$("$pngstat" "$playing" --region "$region")
distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
dominant=$(sed -E 's/.*"dominantShare":([0-9.]+).*/\1/' <<<"$stats")
[ "$distinct" -ge 16 ] && awk -v d="$dominant" 'BEGIN { exit !(d < 0.5) }' ||
  fail "the video's square $region looks blank while it plays: $stats"
# The pattern's most common colour in the square, and its share there after the stop.
colour=$(sed -E 's/.*"dominant":"#([0-9A-F]{6})".*/\1/' <<<"$stats")
during=$(colour_share "$pngstat" "$playing" "$colour:12" "$region")
after=$(colour_share "$pngstat" "$stopped" "$colour:12" "$region")
awk -v d="$during" -v a="$after" 'BEGIN { exit !(d >= 0.05 && a <= d / 4) }' ||
  fail "the square shows the video's colour #$colour as much after the stop ($during -> $after)"
echo "window video: ok (square $region: $distinct colours while playing, #$colour $during -> $after after the stop)"
