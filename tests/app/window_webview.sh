#!/usr/bin/env bash
# The in-app web view in the window: the game opens a page of the test's own HTTP server in the
# web view helper (mirova-webview) under the test's X server, and the page sends every message of
# the protocol. The toast, the loading indicator and the analytics event reach the game; the
# A/B query and the identity request are answered by calling the page's functions, which report
# what they got to the server; the page's close closes the view. The test trusts the loopback
# server over plain http only because it passes --webview-trust-loopback-http: the same page from
# "localhost" gets its A/B answer but no identity, and one log line names the host. The user token
# is in none of the game's files (but prefs.json), answers or stderr.
# Usage: window_webview.sh MIROVA
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"
# shellcheck source=window_console_lib.sh
source "$here/window_console_lib.sh"
# shellcheck source=user_token_lib.sh
source "$here/user_token_lib.sh"
mirova=$1
[ -x "$(dirname "$mirova")/mirova-webview" ] || { echo "SKIP: mirova-webview is not built (no WebKitGTK)"; exit 77; }
require_tools Xvfb xdotool python3
start_xvfb
export DISPLAY=":$display"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The browser engine's own sandbox needs user namespaces, which test containers often lack.
export WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1

python3 "$here/webview/server.py" "$here/webview/page.html" "$work/reports.jsonl" "$work/port" \
  2>"$work/server.err" &
server=$!
trap 'kill "$server" 2>/dev/null; cleanup' EXIT
for _ in $(seq 1 100); do
  [ -s "$work/port" ] && break
  kill -0 "$server" 2>/dev/null || fail "the test server did not start: $(cat "$work/server.err")"
  sleep 0.1
done
port=$(cat "$work/port")
[ -n "$port" ] || fail "the test server reported no port"
touch "$work/reports.jsonl"

put_user_token "$mirova" "$work/data"

# report PAGE NAME: the body the page posted as NAME from the page opened with ?PAGE (empty: none).
report() {
  python3 - "$work/reports.jsonl" "$1" "$2" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    if r["path"] == "/report?" + sys.argv[2] and r["body"]["name"] == sys.argv[3]:
        print(json.dumps(r["body"]["value"]))
        break
PY
}
# wait_report PAGE NAME: until the page has posted NAME (60 s at most, while the game runs on).
wait_report() {
  for _ in $(seq 1 600); do
    [ -n "$(report "$1" "$2")" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -n 20 "$work/err.txt")"
    sleep 0.1
  done
  fail "the page ?$1 never reported '$2': $(cat "$work/reports.jsonl"); $(tail -n 20 "$work/err.txt")"
}

start_game --webview-trust-loopback-http
ok "webview http://127.0.0.1:$port/page.html?trusted&close"
[ "$(json "a['open']")" = True ] || fail "the web view did not open: $answer"
wait_report "trusted&close" ab
[ "$(report "trusted&close" ab)" = 0 ] || fail "getABTestCb got $(report "trusted&close" ab), not 0"
identity=$(report "trusted&close" identity)
python3 - "$identity" "$token" <<'PY' || fail "the identity answer: $identity"
import json, sys
info = json.loads(sys.argv[1])
keys = ["auth_token", "server", "version", "init_version", "language", "device_id"]
if list(info) != keys:
    sys.exit("members %s, not %s" % (list(info), keys))
if info["auth_token"] != "auth_token=" + sys.argv[2]:
    sys.exit("auth_token %r" % info["auth_token"])
if info["server"] != "api.mirova.example" or "." in info["version"] or info["language"] != "English":
    sys.exit("server, version or language: %r" % info)
PY
# The page closes the view once it has reported its answers.
until_true "webview" "not a['open']" "the page's close message did not close the view"
[ "$(json "a['loading']")" = True ] || fail "loading ishide=false did not show the indicator: $answer"
ok "log 200 toast"
[[ "$answer" == *"Hello from the page"* ]] || fail "the page's toast is not in the log: $answer"
ok "events 50"
[[ "$answer" == *'"path":"web_window_test","params":{"from":"page"}'* ]] ||
  fail "the page's event_record did not reach analytics: $answer"

# The same page from another host: the A/B answer, and nothing for the identity request.
ok "webview http://localhost:$port/page.html?other"
wait_report other ab
[ -z "$(report other identity)" ] || fail "an untrusted page received the identity: $(report other identity)"
ok "log 200 trusted"
[[ "$answer" == *"getUserInfo from 'http://localhost'"* ]] || fail "no log line names the untrusted host: $answer"
ok "webview message close"
[ "$(json "a['open']")" = False ] || fail "the console's close message left the view open: $answer"
quit_game

leaks=$(token_leaks "$work/data" "$work/answers.txt" "$work/err.txt")
[ -z "$leaks" ] || fail "the user token is in $leaks"
echo "window web view: ok"
