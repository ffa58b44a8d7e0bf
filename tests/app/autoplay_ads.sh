#!/usr/bin/env bash
# The autoplay bot over an ad network that fills half its loads and fails a third of its shows:
# twenty levels end (none stuck, no crash), and in every level line the rival's score is its
# picks' points, one pick per station and each counted once, plus its referees' points, also
# when the mid-level interstitial holds the walk past the rival's next pick. The ad reports reach
# analytics.jsonl with their parameters in order: every load a request, every mid-level
# interstitial asked for a should-show, the shown ones an impression.
# Usage: autoplay_ads.sh MIROVA
set -u
mirova=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$mirova" --headless --autoplay 20 --ads fill=0.5,fail=0.3 --seed 4 --data-dir "$work/data" \
  >"$work/out.txt" 2>"$work/err.txt" || fail "the run exited $?: $(tail -n 5 "$work/err.txt")"
python3 - "$work/out.txt" <<'PY' || fail "the level lines do not add up: $(head -n 3 "$work/out.txt")"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
levels = [l for l in lines if "level" in l]
assert len(levels) == 20, f"{len(levels)} level lines"
assert lines[-1].get("levels") == 20, lines[-1]
for line in levels:
    picks = line["rivalPicks"]
    assert len(picks) == len(line["stations"]), line
    expected = sum(p["points"] for p in picks) + sum(line["rivalReferees"])
    assert line["rivalScore"] == expected, f"level {line['level']}: rivalScore {line['rivalScore']} != {expected}"
PY
python3 - "$work/data/analytics.jsonl" <<'PY' || fail "the ad reports in analytics.jsonl are wrong"
import collections, json, sys
order = {"mrv_ad_request": ["ad_space", "tu"]}
for name in ("mrv_ad_should_show", "mrv_ad_shown", "mrv_ad_click"):
    order[name] = ["ad_space", "ad_tag", "tu", "level", "user_level"]
seen = collections.Counter()
for line in open(sys.argv[1]):
    event = json.loads(line)
    name = event.get("path", "")
    if not name.startswith("mrv_ad"):
        continue
    params = event["params"]
    assert list(params) == order[name], f"{name} parameters {list(params)}"
    assert params["tu"].isdigit() and params["ad_space"], event
    if name != "mrv_ad_request":
        assert int(params["level"]) >= 1 and params["user_level"], event
    seen[(name, params.get("ad_tag"))] += 1
for wanted in (("mrv_ad_request", None), ("mrv_ad_should_show", "walk_level_middle_F"),
               ("mrv_ad_shown", "walk_level_middle_F")):
    assert seen[wanted] > 0, f"no {wanted} in {dict(seen)}"
assert seen[("mrv_ad_shown", "walk_level_middle_F")] <= seen[("mrv_ad_should_show", "walk_level_middle_F")], seen
PY
echo "autoplay with ads: ok"
