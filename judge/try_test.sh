#!/bin/sh
# try_test.sh JUDGE WRONG CHECK: `judge try repair_b WRONG` (a solution that may take one position
# twice) must fail with WA, and its first failure's reproduction must name a case on which WRONG,
# run by hand as a judge would, is judged wrong by CHECK again.
set -u
judge=$1 wrong=$2 check=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$judge" try --timeout 30 --max-rss 1536 repair_b "$wrong" > "$dir/report"
status=$?
cat "$dir/report"
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" = 1 ] || fail "judge try exited $status, not 1"
grep -Eq '^repair_b: [0-9]+ runs, [0-9]+ OK, [0-9]+ WA; [0-9]+ inputs outside the data model not run$' \
  "$dir/report" || fail "no summary with OK and WA runs and the inputs not run"
case_in=$(sed -n 's/^first failure: .*: WA; reproduce with \(.*\.in\)$/\1/p' "$dir/report")
[ -f "$case_in" ] || fail "the first failure names no case file: '$case_in'"
grep -q "/$(basename "$case_in" .in) *WA " "$dir/report" || fail "no WA line for $case_in"

mkdir "$dir/run"
cp "$case_in" "$dir/run/repair.in"
(cd "$dir/run" && "$wrong" < /dev/null) || fail "the wrong solution did not exit 0 on $case_in"
"$check" repair_b "$case_in" "$dir/run/repair.out" "${case_in%.in}.out"
status=$?
[ "$status" = 1 ] || fail "check gives $status, not 1, on the reproduction"
echo "ok: WA found and reproduced on $case_in"
