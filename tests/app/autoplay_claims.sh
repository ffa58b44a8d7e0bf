#!/usr/bin/env bash
# The bot leaves each level through the result dialogs: with `--claim plain` every level pays
# its reward (a loss nothing) and the coins after it are the coins before plus `paid`; with
# `--claim ad` a won level pays the whole part of the reward times the multiplier under the
# pointer, which is one of the success dialog's rates. A win that completes the outfit being
# collected leaves through the clothes-unlock dialog instead (its close, or with `--claim ad` its
# claim): `unlocked` names the outfit, which is then owned once, and the reward was paid plainly.
# Usage: autoplay_claims.sh MIROVA RESOURCES
set -u
mirova=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

rates=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["components"][0]["Rates"])' \
  "$resources/UI/UIForms/UISuccessDialog#10006.prefab") || fail "no rates in the success dialog's template"
start=$(grep -F '|Default.Coin|' "$resources/Configs/GlobalConfig.csv" | cut -d'|' -f4)

for claim in plain ad; do
  levels=20
  [ "$claim" = ad ] && levels=6
  "$mirova" --headless --autoplay "$levels" --strategy smart --seed 3 --claim "$claim" \
    --data-dir "$work/$claim" >"$work/$claim.txt" 2>"$work/$claim.err" ||
    fail "--claim $claim exited $?: $(tail -n 5 "$work/$claim.err")"
  python3 - "$work/$claim.txt" "$claim" "$start" "$rates" "$levels" "$work/$claim/settings.json" <<'PY' || fail "--claim $claim: see above"
import json, sys
path, claim, coins, rates, levels = sys.argv[1], sys.argv[2], int(sys.argv[3]), json.loads(sys.argv[4]), int(sys.argv[5])
owned = {i["itemId"]: i["count"] for i in json.load(open(sys.argv[6]))["ItemProxy1"]["items"]}
lines = [json.loads(l) for l in open(path) if l.startswith('{"level":')]
if len(lines) != levels:
    sys.exit("expected %d level lines, got %d" % (levels, len(lines)))
wins = 0
unlocks = []
for n, line in enumerate(lines, 1):
    where = "level line %d (%s)" % (n, json.dumps(line)[:160])
    if line["coins"] != coins + line["paid"]:
        sys.exit("%s: coins %d are not %d before plus paid %d" % (where, line["coins"], coins, line["paid"]))
    coins = line["coins"]
    if not line["win"]:
        if line["paid"] != 0 or line["multiplier"] != 1:
            sys.exit("%s: a loss pays nothing" % where)
        continue
    wins += 1
    if line["unlocked"] != -1:
        unlocks.append(line["unlocked"])
        if line["multiplier"] != 1 or line["paid"] != line["reward"]:
            sys.exit("%s: the unlock path pays the plain reward" % where)
        if owned.get(line["unlocked"]) != 1:
            sys.exit("%s: outfit %d is owned %s times, not once" % (where, line["unlocked"], owned.get(line["unlocked"])))
        continue
    if claim == "plain":
        if line["multiplier"] != 1 or line["paid"] != line["reward"]:
            sys.exit("%s: a plain claim pays the reward" % where)
    else:
        m = line["multiplier"]
        if line["paid"] != line["reward"]:  # else a claim whose ad did not reward
            if m not in rates or m == 1:
                sys.exit("%s: multiplier %d is none of the rates %s" % (where, m, rates))
            if line["paid"] != int(line["reward"] * m):
                sys.exit("%s: paid %d is not the whole part of %d x %d" % (where, line["paid"], line["reward"], m))
        elif m != 1:
            sys.exit("%s: paid the plain reward under a multiplier %d" % (where, m))
if wins == 0:
    sys.exit("no level was won")
if not unlocks:
    sys.exit("no win completed an outfit: the clothes-unlock dialog was never met")
if len(set(unlocks)) != len(unlocks):
    sys.exit("an outfit was unlocked twice: %s" % unlocks)
if claim == "ad" and all(l["multiplier"] == 1 for l in lines if l["win"]):
    sys.exit("no ad claim was multiplied")
PY
done
echo "autoplay claims: ok"
