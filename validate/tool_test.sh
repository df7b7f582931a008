#!/bin/sh
# tool_test.sh VALIDATE: exit statuses, the lines printed and the modes of the validate tool,
# on small road inputs (road's model: m, then m 32-bit operations).
set -u
validate=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# expect STATUS STDOUT_LINE COMMAND...: the command exits STATUS and prints exactly STDOUT_LINE.
expect() {
  want_status=$1 want_out=$2
  shift 2
  out=$("$@" 2>"$dir/stderr")
  status=$?
  if [ "$status" != "$want_status" ] || [ "$out" != "$want_out" ]; then
    echo "FAIL: $*"
    echo "  expected status $want_status, output: $want_out"
    echo "  got status $status, output: $out"
    failures=$((failures + 1))
  fi
}

# expect_error COMMAND...: exit 2, nothing on stdout, a message on stderr.
expect_error() {
  expect 2 "" "$@"
  if [ ! -s "$dir/stderr" ]; then
    echo "FAIL: $* printed no message on stderr"
    failures=$((failures + 1))
  fi
}

printf '3\n5 -5 0\n' > "$dir/good.in"
printf '3\n5 x 0\n' > "$dir/text.in"
printf '3\n5 0' > "$dir/cut.in"

expect 0 "$dir/good.in: m 3: 1 additions, 1 removals by value, 1 zeros" \
  "$validate" road_solver "$dir/good.in"
expect 1 "$dir/text.in:2:3: value of operation 2 is 'x', not a decimal integer" \
  "$validate" road_solver "$dir/text.in"
expect 1 "$dir/cut.in:2:4: the file ends before value of operation 3" \
  "$validate" road_solver "$dir/cut.in"
# The file is named as given.
(cd "$dir" && expect 0 "good.in: m 3: 1 additions, 1 removals by value, 1 zeros" \
  "$validate" road_solver good.in) || failures=$((failures + 1))

expect_error "$validate" road_solver "$dir/missing.in"
expect_error "$validate" road_solver "$dir"
expect_error "$validate" no_such_program "$dir/good.in"
expect_error "$validate"
expect_error "$validate" road_solver
expect_error "$validate" --accept road_solver
expect_error "$validate" --bogus road_solver "$dir/good.in"

expect 0 "" "$validate" --accept road_solver "$dir/good.in" "$dir/good.in"
expect 1 "$dir/text.in:2:3: value of operation 2 is 'x', not a decimal integer" \
  "$validate" --accept road_solver "$dir/good.in" "$dir/text.in" "$dir/cut.in"
expect 0 "" "$validate" --reject road_solver "$dir/text.in" "$dir/cut.in"
expect 1 "$dir/good.in: inside the model of road_solver, expected outside" \
  "$validate" --reject road_solver "$dir/text.in" "$dir/good.in"
expect_error "$validate" --reject road_solver "$dir/text.in" "$dir/missing.in"

# --table reports every row that differs and fails; a table that matches passes.
printf '# a comment\nroad_solver\tok\t1\\n5\\n\nroad_solver\tok\t1\\nx\\n\nroad_solver\t1:1: wrong\t1\\n5\\n\n' \
  > "$dir/table.tsv"
expect 1 "$dir/table.tsv:3: road_solver: expected 'ok', got '2:1: value of operation 1 is 'x', not a decimal integer'
$dir/table.tsv:4: road_solver: expected '1:1: wrong', got 'ok'
$dir/table.tsv: 3 rows, 2 not as expected" "$validate" --table "$dir/table.tsv"
printf 'road_solver\t2:1: value of operation 1 is '"'"'\\x00'"'"', not a decimal integer\t1\\n\\x00\\n\n' \
  > "$dir/nul.tsv"
expect 0 "$dir/nul.tsv: 1 rows, 0 not as expected" "$validate" --table "$dir/nul.tsv"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
