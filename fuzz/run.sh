#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for N seconds (default 30) on its seed corpus.
# Usage: fuzz/run.sh [seconds] [target...]. New inputs go to build/fuzz/corpus/<target> (the seeds
# in fuzz/corpus stay untouched); a crashing input is written to fuzz/crashes/<target>-crash-*.
set -u
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
mkdir -p fuzz/crashes
failed=()
for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target
  mkdir -p "$work"
  echo "== $target: ${seconds}s"
  if ! build/fuzz/bin/${target}_fuzz "$work" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=10 \
       -print_final_stats=1 -artifact_prefix="fuzz/crashes/$target-" 2>build/fuzz/$target.log; then
    failed+=("$target")
  fi
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^#[0-9]+ *DONE" \
    build/fuzz/$target.log | tr '\n' ' '
  echo
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Crashed: ${failed[*]} (inputs in fuzz/crashes/, logs in build/fuzz/<target>.log)"
  exit 1
fi
echo "No crash."
