# Sourced (after xvfb_lib.sh and http_server_lib.sh) by the tests of the self-promotion fallback:
# a promotion server of the test's own with a video made here by the ffmpeg command (a moving
# test pattern and a tone), its end picture and landing page, and the remote configuration
# naming them as the one self-promotion video. Needs `work`, `fail`, `cleanup` and
# `require_tools`; defines `port`, `base`, `video`, `end_picture`, `remote_url` and
# `promo_options` (the game's options: that configuration, no ad fill, the ad fallbacks on).

# start_promo_server SECONDS: the video lasts SECONDS; skips the test (77) without ffmpeg or python3.
start_promo_server() {
  require_tools ffmpeg python3
  mkdir -p "$work/www/promo"
  ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=96x160:rate=25:duration=$1" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$1" -c:v mpeg4 -pix_fmt yuv420p -c:a aac \
    "$work/www/promo/clip.mp4" || fail "ffmpeg could not make the test video"
  ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "color=c=0x2A9D8F:size=96x160" -frames:v 1 \
    "$work/www/promo/end.png" || fail "ffmpeg could not make the end picture"
  printf '<html><body>Mirova Bakery</body></html>' >"$work/www/promo/landing.html"
  start_http_server "$work/www" "$work/server.log"
  trap 'kill "$http_server" 2>/dev/null; cleanup' EXIT
  base="http://127.0.0.1:$port/promo"
  video="$base/clip.mp4"
  end_picture="$base/end.png"
  python3 - "$work/www/remote.json" "$base" <<'PY'
import json, sys
base = sys.argv[2]
videos = [{"Id": 1, "UID": 301, "Plaform": 1, "Url": base + "/clip.mp4", "ClickLink": base + "/landing.html",
           "EndPic": base + "/end.png", "Ad_Id": "promo_301", "Ad_Name": "Mirova Bakery",
           "Ad_Target_App": "mirova.bakery"}]
json.dump({"kSelfAdVideo": json.dumps(videos)}, open(sys.argv[1], "w"))
PY
  remote_url="http://127.0.0.1:$port/remote.json"
  promo_options=(--remote-config-url "$remote_url" --ads fill=0,load=0.2s --ab div_ad_optimize=1)
}

# reach_video_cached: in the running game, the catwalk's main form with the remote video list
# taken and its video asked of the server by the game itself (the console's `media` then waits
# for that download); the end picture is fetched too, as an earlier showing would have left it.
reach_video_cached() {
  ok "until procedure ProcedureCatwalk 30"
  ok "until form UIMainForm 10"
  ok "remote wait 30"
  for _ in $(seq 1 100); do
    grep -q '"GET /promo/clip.mp4' "$work/server.log" && break
    ok "frames 5"
  done
  grep -q '"GET /promo/clip.mp4' "$work/server.log" || fail "the game never asked for the remote list's video"
  ok "media $video"
  [ "$(json "a['kind'] == 'video' and a['tier'] in ('memory', 'network')")" = True ] ||
    fail "the video did not come from the game's download: $answer"
  ok "media $end_picture"
}
