#!/usr/bin/env bash
# The form check on a fixture form that breaks each rule once: a plain text and a localized one
# too long for their boxes, a text the form's code fills measured with the dictionary text its
# previewTexts names (too long too), a word wider than its box, a key without a text, a sprite
# its atlas lacks, buttons and a toggle (in a hidden face) under 44 px; beside them a text, a
# button and a disabled small button that pass. Named on the command line in two languages it
# prints exactly the lines of FIXTURE.expected (one extended regex each) and exits 1; as a
# template of the resource tree (a form of the UIForm table without one) it is found and checked
# in every language, a language without a dictionary (ChineseTraditional, from the launch page)
# in English, with the sub-panel its InnerFormLoader names (INNER, as form 10016) built in place.
# Usage: form_check_fixture.sh MIROVA_UI RESOURCES FIXTURE EXPECTED INNER. Exit 77 without fonts.
set -u
ui=$1
resources=$2
fixture=$3
expected=$4
inner=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$ui" check "$resources" --form "$fixture" --lang English --lang Korean >"$work/out.txt" 2>"$work/err.txt"
rc=$?
[ "$rc" -eq 77 ] && { echo "SKIP: $(cat "$work/err.txt")"; exit 77; }
[ "$rc" -eq 1 ] || fail "exit $rc, not 1: $(cat "$work/out.txt" "$work/err.txt")"
while IFS= read -r pattern; do
  n=$(grep -cE "$pattern" "$work/out.txt")
  [ "$n" -eq 1 ] || fail "$n lines match '$pattern' in:
$(cat "$work/out.txt")"
done <"$expected"
[ "$(wc -l <"$work/out.txt")" -eq "$(wc -l <"$expected")" ] || fail "lines beyond the expected ones:
$(grep -vEf "$expected" "$work/out.txt")"

# The same template in place of the tree's loading spinner (form 10010), its sub-panel as form
# 10016 (the group leaderboard, which has no template). The copy of the tree is links to its
# files: each one replaced is unlinked first, so the tree itself stays as built.
cp -rs "$(realpath "$resources")" "$work/res"
cp --remove-destination "$fixture" "$work/res/UI/UIForms/UILoading#10010.prefab"
cp --remove-destination "$inner" "$work/res/UI/UIForms/UIGroupLeaderBoard#10016.prefab"
# Form 10016 has no asset entry either: the copy's asset table gets one.
sed 's|<AssetInfos>|&<AssetInfo AID="10016" NWE="UIGroupLeaderBoard#10016" RPA="Assets/GameMain/Resources/UI/UIForms" EXT="prefab"/>|' \
  "$resources/Configs/AssetTable.xml" >"$work/AssetTable.xml"
cp --remove-destination "$work/AssetTable.xml" "$work/res/Configs/AssetTable.xml"
"$ui" check "$work/res" >"$work/all.txt" 2>"$work/err.txt"
rc=$?
[ "$rc" -eq 1 ] || fail "tree: exit $rc, not 1: $(cat "$work/err.txt")"
grep -q " in 12 languages (ChineseTraditional, English," "$work/err.txt" || fail "not 12 languages: $(cat "$work/err.txt")"
for pattern in '^UILoading#10010 \* 540x960 Title: text overflows: ' \
               '^UILoading#10010 \* \* Icon: sprite "no_such_sprite" is not in atlas 40002' \
               '^UILoading#10010 ChineseTraditional \* Missing: key "999999" is not in the English dictionary$' \
               '^UILoading#10010 Thai \* Missing: key "999999" is not in the Thai dictionary$' \
               '^UILoading#10010 \* 360x640 MidButton: Button is 35 x 35 px' \
               '^UILoading#10010 \* 360x640 Panel/UIFormCheckInner/InnerButton: Button is 20 x 20 px' \
               '^UIGroupLeaderBoard#10016 \* 360x640 InnerButton: Button is 20 x 20 px'; do
  grep -qE "$pattern" "$work/all.txt" || fail "tree: no line '$pattern' in:
$(grep '^UILoading' "$work/all.txt")"
done
[ "$(grep -c '^UILoading#10010 [A-Za-z]* \* Missing: ' "$work/all.txt")" -eq 12 ] || fail "tree: not one key line per language"
echo "form check fixture: ok"
