#!/usr/bin/env bash
# The console's `media URL` against a local HTTP server (python3's, on a port it picks): a picture
# and a video come from the network, then from memory; the next run on the same data folder
# finds both on disk (the server is not asked again); a missing page and a body that is not a
# picture answer an error and leave no cache file.
# Usage: media_cache.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/www/promo"
# A 3 x 2 PNG picture, and a few bytes standing for a video.
python3 - "$work/www/promo/end.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
rows = b"".join(b"\x00" + b"\xcc\x33\x00" * 3 for _ in range(2))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 3, 2, 8, 2, 0, 0, 0)) + \
      chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
printf 'not really a video, but bytes' >"$work/www/promo/clip.mp4"
printf '<html>a page</html>' >"$work/www/promo/page.png"
. "$(dirname "$0")/http_server_lib.sh"
start_http_server "$work/www" "$work/server.log"
server=$http_server
base="http://127.0.0.1:$port/promo"

run() {  # run NAME SCRIPT-LINES: the answers in $work/NAME.out
  local name=$1
  printf '%s\n' "$2" >"$work/$name.txt"
  "$mirova" --headless --data-dir "$work/data" --script "$work/$name.txt" \
    >"$work/$name.out" 2>"$work/$name.err" || fail "$name exited $?: $(tail -n 5 "$work/$name.out" "$work/$name.err")"
}
answer() {  # answer NAME N: the Nth answer line of the run
  grep -E '^(ok|error)' "$work/$1.out" | sed -n "$2p"
}
sha1() { printf '%s' "$1" | sha1sum | cut -d' ' -f1; }

run first "media $base/end.png
media $base/end.png
media $base/clip.mp4
media $base/clip.mp4
media $base/missing.png
media $base/page.png"
picture="$work/data/ImageCache/$(sha1 "$base/end.png")"
video="$work/data/ImageCache/$(sha1 "$base/clip.mp4").mp4"
expect_answer() {  # expect_answer NAME N PATTERN
  answer "$1" "$2" | grep -qE "$3" || fail "$1, answer $2 is not /$3/: $(answer "$1" "$2")"
}
expect_answer first 1 "^ok .*\"file\":\"$picture\".*\"height\":2,\"kind\":\"picture\",\"tier\":\"network\""
expect_answer first 2 '"tier":"memory"'
expect_answer first 3 "^ok .*\"file\":\"$video\",\"kind\":\"video\",\"tier\":\"network\""
expect_answer first 4 '"tier":"memory"'
expect_answer first 5 "^error .*HTTP status 404"
expect_answer first 6 '^error the download ended without a picture'
[ "$(head -c 8 "$picture" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "the picture file is not a PNG"
cmp -s "$video" "$work/www/promo/clip.mp4" || fail "the video file is not the downloaded bytes"
for absent in missing.png page.png; do
  [ ! -e "$work/data/ImageCache/$(sha1 "$base/$absent")" ] || fail "$absent left a cache file"
done
grep -q 'ImageLoader: Could not\|AddressSanitizer\|runtime error' "$work/first.err" && fail "first run: $(cat "$work/first.err")"

requests=$(grep -c '"GET /promo/' "$work/server.log")
run second "media $base/end.png
media $base/clip.mp4
media $base/end.png"
expect_answer second 1 "^ok .*\"file\":\"$picture\".*\"tier\":\"disk\""
expect_answer second 2 "^ok .*\"file\":\"$video\",\"kind\":\"video\",\"tier\":\"disk\""
expect_answer second 3 '"tier":"memory"'
[ "$(grep -c '"GET /promo/' "$work/server.log")" = "$requests" ] || fail "the second run asked the server again"
echo "media cache: network, memory and disk tiers across two runs; failures leave no file"
