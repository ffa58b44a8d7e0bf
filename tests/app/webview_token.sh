#!/usr/bin/env bash
# The user token and the web view, headless: a trusted page asks for the identity (twice, by both
# requests), so the answer with the token is built and evaluated in the page; an untrusted one
# asks too. Every log line goes to stderr (--verbose), the console's log and analytics lines are
# printed; the token is in none of them and in no file of the data folder but prefs.json. Without
# a network the view does not open and the toast says why.
# Usage: webview_token.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=user_token_lib.sh
source "$(dirname "$0")/user_token_lib.sh"

data=$work/data
put_user_token "$mirova" "$data"

cat >"$work/script.txt" <<'TXT'
until form LaunchUI 30
webview https://support.mirova.example/feedback
expect webview message getUserInfo callbackId=onUser == {"open": true, "url": "https://support.mirova.example/feedback", "offline": false, "scripts": ["onUser"], "loading": false, "toasts": []}
webview message getRedeemInfo callbackId=onRedeem
webview message event_record path=web_feedback_open
webview http://support.mirova.example/feedback
expect webview message getUserInfo callbackId=onUser == {"open": true, "url": "http://support.mirova.example/feedback", "offline": false, "scripts": [], "loading": false, "toasts": []}
webview message close
webview offline on
webview https://support.mirova.example/feedback
until form GlobalToast 5
webview
log 200
events 200
quit
TXT
"$mirova" --headless --verbose --data-dir "$data" --script "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "the run exited $?: $(grep -m 3 '^fail\|^error' "$work/out.txt"; tail -n 5 "$work/err.txt")"
grep -q '^error' "$work/out.txt" && fail "a command failed: $(grep '^error' "$work/out.txt")"
grep -q '"scripts":\["onUser","onRedeem"\]' "$work/out.txt" || fail "the trusted page was not answered twice: $(cat "$work/out.txt")"
grep -q "getUserInfo from 'http://support.mirova.example'" "$work/err.txt" ||
  fail "no log line names the untrusted page's host"
grep -q '"path":"web_feedback_open"' "$data/analytics.jsonl" || fail "the page's event is not in analytics.jsonl"
last=$(grep '^ok {"loading"\|^ok {"offline"\|^ok {"open"' "$work/out.txt" | tail -n 1)
[[ "$last" == *'"open":false'* && "$last" == *'"offline":true'* && "$last" == *'Oops! There is no Internet connection.'* ]] ||
  fail "offline, the view opened or the toast did not show: $last"
leaks=$(token_leaks "$data" "$work/out.txt" "$work/err.txt")
[ -z "$leaks" ] || fail "the user token is in $leaks"
echo "webview token: ok"
