# Sourced by the headless tests that need level 2's start screen: `run_level2 NAME ARGS...` plays
# a fresh game to level 2 (by the fail dialog's skip, its ad watched), asks whether the contest
# button shows, taps the start screen, runs 45 frames and lists the open forms and the A/B groups;
# the answers land in $work/NAME.out. When $work/NAME.ab.json exists it becomes the run's ab.json.
# Needs `work`, `mirova` and `fail`.
cat >"$work/level2.txt" <<'SCRIPT'
until form LaunchUI 10
click LaunchUI playButton
until procedure ProcedureCatwalk 10
until form UIMainForm 5
open FailDialog true
click FailDialog skipButton
ads wait 10
expect state user Level == 2
ui UIMainForm startUI/olympicBtn
click UIMainForm tapArea
frames 45
forms
ab
SCRIPT
run_level2() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  [ -f "$work/$name.ab.json" ] && cp "$work/$name.ab.json" "$work/$name/ab.json"
  "$mirova" --headless --seed 1 --data-dir "$work/$name" --script "$work/level2.txt" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || fail "$name exited $?: $(tail -n 5 "$work/$name.out" "$work/$name.err")"
}
