#!/usr/bin/env bash
# The program keeps running (exit 0) when the asset table is malformed or missing, and says
# why on stderr. Usage: asset_table_errors.sh MIROVA RESOURCES_DIR
set -u
mirova=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$resources" "$work/res"
fail() { echo "FAIL: $*"; exit 1; }

printf '<AssetTable><AssetInfo AID="1"' > "$work/res/Configs/AssetTable.xml"
out=$("$mirova" --headless --frames 20 --resources "$work/res" --data-dir "$work/data" 2>&1) || fail "malformed table: exit $?"
grep -q "Can not find 'AssetTable' node in AssetTable." <<<"$out" || fail "malformed table not reported: $out"

rm "$work/res/Configs/AssetTable.xml"
out=$("$mirova" --headless --frames 20 --resources "$work/res" --data-dir "$work/data" 2>&1) || fail "missing table: exit $?"
grep -q "Can not load asset table" <<<"$out" || fail "missing table not reported: $out"

out=$("$mirova" --headless --frames 20 --resources "$resources" --data-dir "$work/data" --verbose 2>&1) || fail "good table: exit $?"
grep -q "Asset table loaded" <<<"$out" || fail "good table not loaded: $out"
echo "asset table errors: ok"
