#!/bin/sh
# try_test.sh JUDGE WRONG CHECK: `judge try repair_b WRONG` (a solution that may take one position
# twice) must fail with WA, and the commands its first failure prints, run as they stand in bash,
# must rebuild that run and end with CHECK judging it wrong again (exit 1). WRONG is run from a
# path with a space, a quote and a line end in it: each command stays on its line.
set -u
judge=$1 check=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
wrong="$dir/it's a
solution"
cp "$2" "$wrong"

"$judge" try --timeout 30 --max-rss 1536 repair_b "$wrong" > "$dir/report"
status=$?
cat "$dir/report"
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" = 1 ] || fail "judge try exited $status, not 1"
grep -Eq '^repair_b: [0-9]+ runs, [0-9]+ OK, [0-9]+ WA; [0-9]+ inputs outside the data model not run$' \
  "$dir/report" || fail "no summary with OK and WA runs and the inputs not run"
name=$(sed -n 's/^first failure: \([^ ]*\): WA, .*$/\1/p' "$dir/report")
[ -n "$name" ] || fail "no first failure with WA"
grep -q "^$name  *WA " "$dir/report" || fail "no WA line for $name"
sed -n '/^reproduce in a fresh folder:$/,/^the jury/p' "$dir/report" | sed -e '1d' -e '$d' \
  -e 's/^  //' > "$dir/reproduce.sh"
grep -q "^cp .*/$name.in repair.in$" "$dir/reproduce.sh" || fail "the reproduction copies no $name.in"
grep -q "^$check repair_b repair.in repair.out " "$dir/reproduce.sh" || fail "the reproduction runs no $check"
lines=$(wc -l < "$dir/reproduce.sh")
[ "$lines" = 4 ] || fail "the reproduction is $lines lines, not 4 commands a line"
echo "the reproduction:"
cat "$dir/reproduce.sh"
(TMPDIR=$dir bash "$dir/reproduce.sh")
status=$?
[ "$status" = 1 ] || fail "the reproduction ends with $status, not 1 (the checker's wrong answer)"
echo "ok: WA found on $name and reproduced by the commands it prints"
