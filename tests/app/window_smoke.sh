#!/usr/bin/env bash
# The window front end under Xvfb: the bot plays in a window on an X server of the test's own,
# with a screenshot every half second, for a fixed stretch of real time. One of the first shots (the
# launch page, once its form has loaded: on a busy machine the first frames show only the window's
# clear colour) and a later one (level 1 on its beach runway) must show content: several colours,
# none covering 90 % of the picture, and in the level the runway's sand colour (#F2D7A0, from
# content/Prefabs/Roads/road_beach#21001.prefab) over a part of the screen.
# Usage: window_smoke.sh MIROVA PNGSTAT. Exit 77 (skipped) when Xvfb is not installed.
set -u
mirova=$1
pngstat=$2
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

# Mesa's software GL driver is unloaded at exit with allocations of its own still held, which
# LeakSanitizer cannot tell from ours (sanitised builds only).
DISPLAY=":$display" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$mirova" --data-dir "$work/data" --autoplay 1 --seed 1 \
  --screenshot-dir "$work/shots" --screenshot-every 0.5 --quit-after 30 \
  >"$work/out.txt" 2>"$work/err.txt" || fail "mirova exited $?: $(tail -n 20 "$work/err.txt")"
grep -q "no display found" "$work/err.txt" && fail "the window did not open: $(cat "$work/err.txt")"
tail -n 1 "$work/out.txt" | grep -q '^{"levels":' || fail "no bot summary: $(cat "$work/out.txt")"

shots=("$work"/shots/shot-*.png)
[ -e "${shots[0]}" ] || fail "no screenshots in $work/shots: $(tail -n 20 "$work/err.txt")"
[ "${#shots[@]}" -ge 20 ] || fail "only ${#shots[@]} screenshots in 30 s at one per 0.5 s"

# "distinct" colours, the "dominantShare" and the share near the sand colour.
stat() { "$pngstat" "$1" --near F2D7A0:12; }
field() { sed -E "s/.*\"$2\":([0-9.]+).*/\1/" <<<"$1"; }
has_content() {
  local s=$1
  [ "$(field "$s" distinct)" -ge 8 ] && awk -v d="$(field "$s" dominantShare)" 'BEGIN { exit !(d < 0.9) }'
}

first=
for index in $(seq 0 $((${#shots[@]} < 10 ? ${#shots[@]} - 1 : 9))); do
  launch=$(stat "${shots[$index]}") || fail "cannot read ${shots[$index]}"
  grep -q '"width":540,"height":960' <<<"$launch" || fail "the window is not 540 x 960: $launch"
  if has_content "$launch"; then
    first=$index
    break
  fi
done
[ -n "$first" ] || fail "the launch page shots of the first 5 s look blank: $launch"

level=
for shot in "${shots[@]:$((first + 1))}"; do
  s=$(stat "$shot") || fail "cannot read $shot"
  sand=$(sed -E 's/.*"#F2D7A0":([0-9.]+).*/\1/' <<<"$s")
  if has_content "$s" && awk -v f="$sand" 'BEGIN { exit !(f >= 0.03) }'; then
    level=$shot
    break
  fi
done
[ -n "$level" ] || fail "no shot shows the beach runway (#F2D7A0 over 3 % of the screen): $(stat "${shots[-1]}")"
echo "window smoke: ok ($(basename "${shots[$first]}"): $launch; $(basename "$level"): $(stat "$level"))"
