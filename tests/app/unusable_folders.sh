#!/usr/bin/env bash
# Start-up refuses a data folder or a resource tree it cannot use, with one line on stderr that
# names the folder and the reason, nothing on stdout (no autoplay summary) and exit code 1; the
# empty text is refused as a bad option (exit 2). A save that is there but cannot be read (here a
# folder named settings.json) is not damaged: it is neither moved aside nor replaced, and the
# older copy beside it is left alone. None of these cases depends on permission bits, so they
# hold for root too.
# Usage: unusable_folders.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# refused CODE LINE ARGS...: the run exits CODE and its stderr begins with (CODE 1: is) LINE.
refused() {
  local code=$1 line=$2
  shift 2
  "$mirova" "$@" >"$work/out.txt" 2>"$work/err.txt"
  local rc=$?
  [ "$rc" -eq "$code" ] || fail "$* exited $rc, not $code: $(head -n 5 "$work/err.txt")"
  [ ! -s "$work/out.txt" ] || fail "$* printed on stdout: $(head -n 3 "$work/out.txt")"
  if [ "$code" -eq 1 ]; then
    [ "$(cat "$work/err.txt")" = "$line" ] || fail "$*: expected the one line '$line', got: $(cat "$work/err.txt")"
  else
    [ "$(head -n 1 "$work/err.txt")" = "$line" ] || fail "$*: expected '$line' first, got: $(head -n 3 "$work/err.txt")"
  fi
}

touch "$work/file"
refused 1 "mirova: cannot use the data folder '$work/file': it is a file, not a folder" \
  --headless --frames 5 --data-dir "$work/file"
refused 1 "mirova: cannot use the data folder '$work/file/data': it cannot be made: Not a directory" \
  --headless --frames 5 --data-dir "$work/file/data"
refused 2 "mirova: --data-dir needs a non-empty value" --headless --frames 5 --data-dir ""
# sysfs takes no new files, whoever asks.
if [ -d /sys/kernel ]; then
  refused 1 "mirova: cannot use the data folder '/sys/kernel': a file cannot be written in it: Permission denied" \
    --headless --frames 5 --data-dir /sys/kernel
fi

# A save that cannot be read: the refusal names it, and nothing in the folder changes.
mkdir -p "$work/data/settings.json"
printf '{"EULA": true}' >"$work/data/settings.json.bak"
refused 1 "mirova: cannot use the data folder '$work/data': settings.json in it cannot be read: not a regular file" \
  --headless --autoplay 1 --data-dir "$work/data"
[ -d "$work/data/settings.json" ] || fail "the unreadable settings.json was moved: $(ls "$work/data")"
[ "$(cat "$work/data/settings.json.bak")" = '{"EULA": true}' ] || fail "the older copy changed"
[ "$(ls "$work/data")" = "$(printf 'settings.json\nsettings.json.bak')" ] ||
  fail "files appeared in the data folder: $(ls "$work/data")"

refused 1 "mirova: cannot use the resource tree '/nonexistent': it does not exist" \
  --headless --frames 5 --resources /nonexistent --data-dir "$work/fresh"
refused 1 "mirova: cannot use the resource tree '/nonexistent': it does not exist" \
  --headless --autoplay 2 --resources /nonexistent
refused 1 "mirova: cannot use the resource tree '$work/file': it is not a folder" \
  --headless --script - --resources "$work/file" --data-dir "$work/fresh" </dev/null
refused 1 "mirova: cannot use the resource tree '$work': it has no start scene (Scenes/Launcher.scene)" \
  --headless --frames 5 --resources "$work" --data-dir "$work/fresh"
echo "unusable folders: ok"
