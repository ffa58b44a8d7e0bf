#!/usr/bin/env bash
# A rewarded ad without fill falls back to the game's own video, headless: the remote list names
# one video on a promotion server of the test's own, which the game downloads into its cache; the
# scratch card's unlock asks for a rewarded ad with no fill (`--ads fill=0`, the ad fallbacks on),
# the video form opens and plays it (countdown 20, its close inert), at the video's end (3 s) the
# end picture and the install call-to-action replace it, and its close pays the reward: the card
# is unlocked. The start and the close are in the analytics events.
# Usage: self_ad_fallback.sh MIROVA. Exit 77 (skipped) when ffmpeg or python3 is not installed.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/window_console_lib.sh"
. "$(dirname "$0")/http_server_lib.sh"
. "$(dirname "$0")/self_ad_lib.sh"
mirova=$1
start_promo_server 3

mkfifo "$work/commands"
"$mirova" --headless --script - --data-dir "$work/data" --seed 1 "${promo_options[@]}" \
  <"$work/commands" >"$work/answers.txt" 2>"$work/err.txt" &
game=$!
exec 4>"$work/commands"
# node NAME EXPRESSION: a Python expression over `n`, the first node of that name in the last
# `ui` answer's tree.
node() {
  python3 -c '
import json, sys
def find(node):
    if node["name"] == sys.argv[2]:
        return node
    return next((f for f in map(find, node["children"]) if f), None)
n = find(json.loads(sys.argv[1][3:]))
print(eval(sys.argv[3]))' "$answer" "$1" "$2"
}

ok "until form LaunchUI 30"
ok "click LaunchUI playButton"
reach_video_cached
ok "open ScratchCardUI"
ok "click ScratchCardUI btnUnlock"
ok "until form VideoPlayerUI 5"
ok "ui VideoPlayerUI"
[ "$(node countDown "n['active']")" = True ] || fail "the countdown does not show: $answer"
[ "$(node txtCountDown "n['text']")" = 20 ] || fail "the countdown does not start at 20: $answer"
[ "$(node finish "n['active']")" = False ] || fail "the finished state shows at the start: $answer"
[ "$(node video "n['video']['playing']")" = True ] || fail "the video does not play: $answer"

# The close is inert while the countdown runs.
ok "click VideoPlayerUI btnClose"
ok "frames 5"
ok "forms"
[[ "$answer" == *VideoPlayerUI* ]] || fail "the close took a tap during the countdown: $answer"

# The video has ended with its end picture at hand: the close takes taps at once.
ok "seconds 3.5"
ok "ui VideoPlayerUI"
[ "$(node finish "n['active']")" = True ] || fail "the finished state does not show at the video's end: $answer"
[ "$(node countDown "n['active']")" = False ] || fail "the countdown still shows: $answer"
[ "$(node endPic "n['active'] and n['texture'] == [96, 160]")" = True ] ||
  fail "the end picture does not replace the video: $answer"
[ "$(node video "n['active']")" = False ] || fail "the video surface still shows: $answer"
ok "ui ScratchCardUI unlockGo"
[ "$(json "a['active']")" = True ] || fail "the card was unlocked before the video closed: $answer"
ok "click VideoPlayerUI btnClose"
ok "frames 5"
ok "forms"
[[ "$answer" != *VideoPlayerUI* ]] || fail "the close did not close the video form: $answer"
ok "ui ScratchCardUI unlockGo"
[ "$(json "a['active']")" = False ] || fail "the video's close did not pay the reward: $answer"

ok "events 40"
[ "$(json "any(all(t in json.dumps(e) for t in ('self_ad_impression', 'promo_301', '$base/landing.html')) for e in a)")" = True ] ||
  fail "no self_ad_impression event for the video: $answer"
quit_game
grep -q 'AddressSanitizer\|runtime error' "$work/err.txt" && fail "$(cat "$work/err.txt")"
echo "self-promotion fallback: no fill, the video played to its end and its close paid the reward"
