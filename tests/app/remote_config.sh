#!/usr/bin/env bash
# The program's remote configuration from an address: a JSON file served by a local HTTP server
# (python3's, on a port it picks) is fetched and activated, so the console's `remote` shows its
# values; an unreachable address and a missing page keep the defaults; --remote-config FILE
# reads the same values without a server.
# Usage: remote_config.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/www"
printf '%s' '{"kInterstitialAdsIntervals":"{\"val_retry\":10}","kDefaultPower":"45"}' >"$work/www/remote.json"
. "$(dirname "$0")/http_server_lib.sh"
start_http_server "$work/www" "$work/server.err"
server=$http_server

cat >"$work/remote.txt" <<'SCRIPT'
until form LaunchUI 10
click LaunchUI playButton
until procedure ProcedureCatwalk 10
remote wait 30
SCRIPT
run() {  # run NAME ARGS...: the `remote` answer in $work/NAME.out
  local name=$1
  shift
  "$mirova" --headless --data-dir "$work/$name" --script "$work/remote.txt" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || fail "$name exited $?: $(tail -n 5 "$work/$name.out" "$work/$name.err")"
}
fetched='"activated":true.*"fetchStatus":0.*"kDefaultPower":45,.*"kInterstitialAdsIntervals":"{\\"val_retry\\":10}"'
defaults='"activated":false.*"fetchStatus":1.*"kDefaultPower":30,.*"kInterstitialAdsIntervals":"{\\"val_default\\":30,\\"val_finish1\\":30,\\"val_finish2\\":45'

run served --remote-config-url "http://127.0.0.1:$port/remote.json"
grep -q "$fetched" "$work/served.out" || fail "the served values were not activated: $(tail -n 1 "$work/served.out")"

unused=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
run unreachable --remote-config-url "http://127.0.0.1:$unused/remote.json"
grep -q "$defaults" "$work/unreachable.out" || fail "an unreachable address changed the values: $(tail -n 1 "$work/unreachable.out")"
grep -q 'DesktopRemoteConfigClient: the fetch failed' "$work/unreachable.err" ||
  fail "the failed fetch left no log line: $(cat "$work/unreachable.err")"

run missing --remote-config-url "http://127.0.0.1:$port/absent.json"
grep -q "$defaults" "$work/missing.out" || fail "a missing page changed the values: $(tail -n 1 "$work/missing.out")"
grep -q 'HTTP status 404' "$work/missing.err" || fail "the 404 left no log line: $(cat "$work/missing.err")"

run file --remote-config "$work/www/remote.json"
grep -q "$fetched" "$work/file.out" || fail "the file's values were not activated: $(tail -n 1 "$work/file.out")"
echo "remote configuration: served, unreachable, missing and file sources behave"
