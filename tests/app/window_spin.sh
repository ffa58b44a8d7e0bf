#!/usr/bin/env bash
# The reward spin in the window: a scripted free spin, shot twice two frames apart while the
# wheel turns. Both shots show the wheel (its four wedge colours over a part of a box on it) and
# the colours in that box differ between them: the painted wheel turns. The shots stay in OUTDIR.
# Usage: window_spin.sh MIROVA PNGSTAT OUTDIR. Exit 77 (skipped) when Xvfb is not installed.
set -u
mirova=$1
pngstat=$2
outdir=$3
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb
# Leak checks are off for the same reason as in the window smoke test (the software GL driver).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$outdir"
mkdir -p "$outdir"
cat >"$work/spin.txt" <<'SCRIPT'
until form LaunchUI 10
click LaunchUI playButton
until procedure ProcedureCatwalk 10
until form UIMainForm 5
open LuckSpinUITest true
frames 5
click LuckSpinUITest panel/FreeButton
frames 20
screenshot spin_turn_a
frames 2
screenshot spin_turn_b
quit
SCRIPT
DISPLAY=":$display" timeout 120 "$mirova" --seed 1 --script "$work/spin.txt" --data-dir "$work/data" \
  --screenshot-dir "$outdir" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "mirova exited $?: $(tail -n 20 "$work/err.txt")"
grep -q "^error\|^fail" "$work/out.txt" && fail "a command failed: $(cat "$work/out.txt")"

# A box on the wheel's right half, at 540 x 960: the shares of the four wedge colours in it.
shares() {
  "$pngstat" "$1" --region 300,300,120,120 --near FF6FA3:20 --near FFD25E:20 --near 7FD6FF:20 --near B58CFF:20 |
    sed -E 's/.*"near":\{([^}]*)\}.*/\1/'
}
a=$(shares "$outdir/spin_turn_a.png") || fail "cannot read spin_turn_a.png"
b=$(shares "$outdir/spin_turn_b.png") || fail "cannot read spin_turn_b.png"
wheel_shown() {
  awk -v s="$1" 'BEGIN { n = split(s, p, /[,:]/); t = 0; for (i = 2; i <= n; i += 2) t += p[i]; exit !(t >= 0.25) }'
}
wheel_shown "$a" || fail "the first shot shows no wheel in the box: $a"
wheel_shown "$b" || fail "the second shot shows no wheel in the box: $b"
[ "$a" != "$b" ] || fail "the wheel did not turn between the shots: $a"
echo "window spin: ok ($a; then $b)"
