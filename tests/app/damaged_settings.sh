#!/usr/bin/env bash
# A truncated settings.json at start: the game still plays its first run to the catwalk, the
# damaged file is kept beside the new one, and a log line names it.
# Usage: damaged_settings.sh MIROVA FIRST_RUN_SCRIPT
set -u
mirova=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

damaged='{"EULA": true, "Setting.Language": "Eng'
printf '%s' "$damaged" > "$data/settings.json"
out=$("$mirova" --headless --script "$script" --data-dir "$data" 2>"$data/stderr.txt") ||
  fail "the first run did not play through (exit $?): $(grep -v '^ok$' <<<"$out")"
kept=$(ls "$data"/settings.json.damaged-* 2>/dev/null | head -n 1)
[ -n "$kept" ] || fail "no damaged copy beside settings.json: $(ls "$data")"
[ "$(cat "$kept")" = "$damaged" ] || fail "the damaged copy differs from the damaged file"
grep -q "Moved damaged file '$data/settings.json' aside to '$kept'" "$data/stderr.txt" ||
  fail "no log line names the damaged file: $(cat "$data/stderr.txt")"
grep -q '"EULA": true' "$data/settings.json" || fail "the new settings were not saved: $(cat "$data/settings.json")"
echo "damaged settings: ok"
