# Sourced (after xvfb_lib.sh) by the window tests that play with the mouse: the game runs in a
# window of the test's X server with its console on a pipe; the test asks console lines, reads
# their answers and clicks with the real pointer (xdotool) where `rect` says a widget is. Between
# console lines the window game runs on the wall clock, so a test waits on answers, never on
# sleeps of its own. Needs `work`, `fail`, `require_tools` and `start_xvfb`; defines `game`,
# `window`, `answer` and the helpers below.

# prepare_window_test MIROVA PNGSTAT MIROVA-DATA BODYPARTS-TABLE OUTDIR: the mouse tests'
# arguments (`mirova`, `pngstat`, `outdir`; the body-parts rows as JSON in $work/bodyparts.json);
# skips the test (77) without Xvfb, xdotool or python3; starts the X server, points the game at
# it and empties OUTDIR, the folder the screenshots stay in.
prepare_window_test() {
  mirova=$1
  pngstat=$2
  outdir=$5
  require_tools Xvfb xdotool python3
  start_xvfb
  export DISPLAY=":$display"
  # Leak checks are off for the same reason as in the window smoke test (the software GL driver).
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  rm -rf "$outdir"
  mkdir -p "$outdir"
  "$3" dump --table BodyParts "$4" >"$work/bodyparts.json" || fail "cannot read $4"
}

# start_game OPTION...: the game on a fresh data folder, its console on a pipe, the options added
# (screenshot folder, seed, quit-after); sets `window` and the window's size.
start_game() {
  mkfifo "$work/commands"
  "$mirova" --script - --data-dir "$work/data" "$@" \
    <"$work/commands" >"$work/answers.txt" 2>"$work/err.txt" &
  game=$!
  exec 4>"$work/commands"
  window=$(timeout 40 xdotool search --sync --name "Mirova Runway" | head -n 1)
  [ -n "$window" ] || fail "no game window appeared: $(tail -n 20 "$work/err.txt")"
  # The window's size and the screen's: a console pixel maps to the window by their ratio.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_width=$WIDTH
  window_height=$HEIGHT
}

# quit_game: `quit`, then the game must end cleanly.
quit_game() {
  ok "quit"
  exec 4>&-
  wait "$game" || fail "mirova exited $? after quit: $(tail -n 20 "$work/err.txt")"
}

asked=0
answer=
# ask COMMAND: sends one console line and sets `answer` to its reply (120 s at most).
ask() {
  echo "$1" >&4
  asked=$((asked + 1))
  for _ in $(seq 1 2400); do
    if [ "$(grep -c '' "$work/answers.txt")" -ge "$asked" ]; then
      answer=$(sed -n "${asked}p" "$work/answers.txt")
      return 0
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
  done
  fail "no answer to '$1': $(tail -n 20 "$work/err.txt")"
}
# ok COMMAND: ask, and fail unless the reply is ok.
ok() {
  ask "$1"
  [[ "$answer" == ok* ]] || fail "'$1' answered: $answer"
}
# json EXPRESSION: a Python expression over `a`, the last reply's JSON.
json() { python3 -c 'import json, sys; a = json.loads(sys.argv[1][3:]); print(eval(sys.argv[2]))' "$answer" "$1"; }

# click_on FORM PATH: a real mouse click at the centre of the element's rectangle.
click_on() {
  ok "rect $1 $2"
  local point
  point=$(json "'%d %d' % ((a['x'] + a['width'] / 2) * $window_width / a['screen']['width'],
                           (a['screen']['height'] - a['y'] - a['height'] / 2) * $window_height / a['screen']['height'])")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $point click 1
}
# region_of FORM PATH: sets `region` to the element's rectangle in screenshot pixels
# (x,y,width,height from the top left), as mirova-pngstat's --region takes it. (It asks the
# console, so it must not run in a subshell: the count of answers would be lost.)
region_of() {
  ok "rect $1 $2"
  region=$(json "'%d,%d,%d,%d' % (a['x'], a['screen']['height'] - a['y'] - a['height'], a['width'], a['height'])")
}

# until_true COMMAND EXPRESSION WHAT [TRIES [STEP]]: runs COMMAND after STEP (`frames 5` unless
# told) until EXPRESSION holds over its answer, TRIES times at most (40 unless told).
until_true() {
  local tries=${4:-40} step=${5:-frames 5}
  for _ in $(seq 1 "$tries"); do
    ok "$step"
    ok "$1"
    [ "$(json "$2")" = True ] && return 0
  done
  fail "$3: $answer"
}

# reach_catwalk: from the launch page, PLAY by mouse (it takes taps once the page has settled:
# click until the catwalk is reached), then the main form's start face.
reach_catwalk() {
  ok "until form LaunchUI 30"
  for _ in $(seq 1 20); do
    click_on LaunchUI playButton
    ask "until procedure ProcedureCatwalk 3"
    [ "$answer" = ok ] && break
  done
  [ "$answer" = ok ] || fail "the mouse clicks on PLAY did not lead to the catwalk: $answer"
  ok "until form UIMainForm 10"
  ok "until form FloatRoot 10"
  ok "frames 5"
  ok "ui UIMainForm startUI"
  [ "$(json "a['active']")" = True ] || fail "the start face is not shown: $answer"
}

# expect_content PNGSTAT SHOT: fails unless the screenshot exists and shows content (at least 8
# colours, none covering 90 % of it).
expect_content() {
  [ -s "$2" ] || fail "no screenshot $2"
  local stats distinct dominant
  stats=$("$1" "$2") || fail "cannot read $2"
  distinct=$(sed -E 's/.*"distinct":([0-9]+).*/\1/' <<<"$stats")
  dominant=$(sed -E 's/.*"dominantShare":([0-9.]+).*/\1/' <<<"$stats")
  [ "$distinct" -ge 8 ] && awk -v d="$dominant" 'BEGIN { exit !(d < 0.9) }' || fail "$2 looks blank: $stats"
}

# colour_share PNGSTAT SHOT RRGGBB:TOLERANCE REGION: the share of REGION's pixels near the colour.
colour_share() {
  local colour=${3%%:*}
  "$1" "$2" --near "$3" --region "$4" | sed -E "s/.*\"#$colour\":([0-9.]+).*/\\1/"
}

# expect_pink_gain PNGSTAT BEFORE AFTER WHAT: both screenshots show content and differ, and AFTER
# shows the game's pink (#E8457E) over `region` where BEFORE does not (at least 5 % of it, 4 points
# more); WHAT names the pink thing in the failure. Sets `before_pink` and `after_pink`.
expect_pink_gain() {
  local shot
  for shot in "$2" "$3"; do expect_content "$1" "$shot"; done
  cmp -s "$2" "$3" && fail "$(basename "$2") and $(basename "$3") are the same picture"
  before_pink=$(colour_share "$1" "$2" E8457E:16 "$region")
  after_pink=$(colour_share "$1" "$3" E8457E:16 "$region")
  awk -v s="$before_pink" -v l="$after_pink" 'BEGIN { exit !(l >= 0.05 && l >= s + 0.04) }' ||
    fail "$(basename "$3") does not show $4 at $region ($after_pink of it pink, $before_pink before)"
}
