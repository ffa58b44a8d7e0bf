#!/usr/bin/env bash
# mirova-ui's offscreen pictures: the launch page in German at the window's size and at 360 x 640
# shows content (several colours, none over 90 % of the picture); the fixture form's problems are
# framed in red; an unknown form is refused.
# Usage: form_preview.sh MIROVA_UI RESOURCES PNGSTAT FIXTURE. Exit 77 without fonts.
set -u
ui=$1
resources=$2
pngstat=$3
fixture=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
field() { sed -E "s/.*\"$2\":([0-9.]+).*/\1/" <<<"$1"; }
has_content() {
  [ "$(field "$1" distinct)" -ge 8 ] && awk -v d="$(field "$1" dominantShare)" 'BEGIN { exit !(d < 0.9) }'
}

for size in 540x960 360x640; do
  "$ui" check "$resources" --preview UILaunchPage --lang German --size "$size" --out "$work/launch-$size.png" \
    >"$work/out.txt" 2>"$work/err.txt"
  rc=$?
  [ "$rc" -eq 77 ] && { echo "SKIP: $(cat "$work/err.txt")"; exit 77; }
  [ "$rc" -eq 0 ] || fail "preview at $size: exit $rc: $(cat "$work/err.txt")"
  s=$("$pngstat" "$work/launch-$size.png") || fail "cannot read the picture at $size"
  grep -q "\"width\":${size%x*},\"height\":${size#*x}" <<<"$s" || fail "not $size: $s"
  has_content "$s" || fail "the launch page at $size looks blank: $s"
done

"$ui" check "$resources" --preview "$fixture" --lang English --out "$work/fixture.png" >"$work/out.txt" 2>&1 ||
  fail "fixture preview: exit $?: $(cat "$work/out.txt")"
grep -q '^UIFormCheckFixture English 540x960 SmallButton: Button is 90 x 30 px' "$work/out.txt" ||
  fail "the preview does not list the fixture's problems: $(cat "$work/out.txt")"
s=$("$pngstat" "$work/fixture.png" --near FF1A1A:8) || fail "cannot read the fixture picture"
red=$(sed -E 's/.*"#FF1A1A":([0-9.]+).*/\1/' <<<"$s")
awk -v f="$red" 'BEGIN { exit !(f >= 0.002) }' || fail "no red frames in the fixture picture: $s"

"$ui" check "$resources" --preview NoSuchForm --lang English --out "$work/none.png" >/dev/null 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "an unknown form: exit $rc, not 2"
[ -e "$work/none.png" ] && fail "a picture of an unknown form"
echo "form preview: ok"
