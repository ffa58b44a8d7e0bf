#!/usr/bin/env bash
# The bot's analytics lines: an autoplay of 5 levels (the smart player, and the idle one, who
# loses and starts the same level again) leaves in analytics.jsonl exactly one "game_settlement"
# per level and, on every return to the start screen, a "home_page_show" followed at once by
# "achieved_level_L" of that level; the level before each settlement is the one it reports, and
# the next start screen shows the level after a win and the same level after a loss. The user
# token kept in prefs.json ("Publisher.UserToken") is in no other file of the data folder (but
# prefs.json's .bak) and in none of the run's output.
# Usage: autoplay_analytics.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

token=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
for strategy in smart idle; do
  data=$work/$strategy
  # The token is put in the preference store first, where the publisher stand-in keeps it.
  printf 'pref set Publisher.UserToken "%s"\nquit\n' "$token" >"$work/token.txt"
  "$mirova" --headless --data-dir "$data" --script "$work/token.txt" >"$work/$strategy.token.out" 2>&1 ||
    fail "setting the token exited $?: $(tail -n 5 "$work/$strategy.token.out")"
  "$mirova" --headless --autoplay 5 --strategy "$strategy" --seed 1 --data-dir "$data" \
    >"$work/$strategy.out" 2>"$work/$strategy.err" ||
    fail "the $strategy autoplay exited $?: $(tail -n 5 "$work/$strategy.err")"
  python3 - "$data" "$work/$strategy.out" "$strategy" <<'PY' || fail "$strategy: see above"
import json, os, sys
data, out, strategy = sys.argv[1], sys.argv[2], sys.argv[3]
lines = [json.loads(l) for l in open(os.path.join(data, "analytics.jsonl"))]
events = [(l["path"], l["params"]) for l in lines if "path" in l]
levels = [json.loads(l) for l in open(out) if l.startswith('{"level":')]
if len(levels) != 5:
    sys.exit("expected 5 level lines, got %d" % len(levels))
settlements = [i for i, (path, _) in enumerate(events) if path == "game_settlement"]
if len(settlements) != 5:
    sys.exit("expected 5 game_settlement lines, got %d: %s" % (len(settlements), [e[0] for e in events]))
homes = [i for i, (path, _) in enumerate(events) if path == "home_page_show"]
for i in homes:
    want = "achieved_level_" + events[i][1]["level"]
    if i + 1 >= len(events) or events[i + 1][0] != want:
        sys.exit("home_page_show at %d is not followed by %s: %s" % (i, want, events[i + 1:i + 2]))
wins = 0
for n, s in enumerate(settlements):
    params = events[s][1]
    won = levels[n]["win"]
    wins += won
    if params["result"] != ("success" if won else "fail"):
        sys.exit("settlement %d says %s for a level line with win %s" % (n, params["result"], won))
    before = [i for i in homes if i < s and (n == 0 or i > settlements[n - 1])]
    if not before:
        sys.exit("settlement %d has no start screen before it" % n)
    if events[before[-1]][1]["level"] != params["level"]:
        sys.exit("settlement %d reports level %s after the start screen of level %s"
                 % (n, params["level"], events[before[-1]][1]["level"]))
    if not won and params["coins"] != "0":
        sys.exit("a lost level reports coins %s" % params["coins"])
    after = [i for i in homes if i > s]
    if after:
        expect = str(int(params["level"]) + (1 if won else 0))
        if events[after[0]][1]["level"] != expect:
            sys.exit("after settlement %d the start screen shows level %s, not %s"
                     % (n, events[after[0]][1]["level"], expect))
if strategy == "smart" and wins == 0:
    sys.exit("the smart player won no level")
if strategy == "idle" and wins == 5:
    sys.exit("the idle player won every level")
PY
  # The token is read back from the preference store: the stand-in kept the one it was given.
  kept=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("Publisher.UserToken", ""))' \
    "$data/prefs.json" 2>/dev/null)
  [ -n "$kept" ] || fail "$strategy: no Publisher.UserToken in prefs.json: $(cat "$data/prefs.json")"
  leaks=$(grep -rlF -- "$kept" "$data" "$work/$strategy.out" "$work/$strategy.err" |
    grep -vxF -e "$data/prefs.json" -e "$data/prefs.json.bak")
  [ -z "$leaks" ] || fail "$strategy: the user token is in $leaks"
done
echo "autoplay analytics: ok"
