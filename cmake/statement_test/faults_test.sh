#!/bin/sh
# faults_test.sh: the statement test (cmake/statement_test.sh) on its own fixture, a statement of
# road (fixture.md), whole and with one fault planted at a time.
#
#   faults_test.sh STATEMENT_TEST ROAD_DIR JUDGE ROAD_SOLVER CASE_DIR...
#
# The whole fixture must pass, silently. Each row of the table below plants one fault with sed
# and names the line the test must print, after "STATEMENT:" (a prefix of it), and the program
# it runs: road_solver with its case folders (solver), /bin/true in their place (true), or
# road_solver with no case folder (no-cases); "missing" gives no statement at all.
# Time: one statement test per row, a few judge runs in all.
# Tested: each row fails when its expected line is changed.
set -u

statement_test=$1 road_dir=$2 judge=$3 solver=$4
shift 4
fixture=$(dirname "$0")/fixture.md
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
tab=$(printf '\t')

# Runs the statement test on $work/statement.md with the program KIND; its output is in $work/said.
check() {
  case $1 in
    true) set -- --program road_solver /bin/true "$@" ;;
    no-cases) set -- --program road_solver "$solver" ;;
    *) set -- --program road_solver "$solver" "$@" ;;
  esac
  set -- --limits road_solver 5000 256 "$@"
  sh "$statement_test" "$work/statement.md" "$road_dir" "$judge" "$@" > "$work/said" 2>&1
}

failed=0
cp "$fixture" "$work/statement.md"
if ! check solver "$@" || [ -s "$work/said" ]; then
  echo "the whole fixture does not pass silently:"
  cat "$work/said"
  failed=1
fi

while IFS="$tab" read -r kind plant expect; do
  case $kind in ""|"#"*) continue ;; esac
  if [ "$kind" = missing ]; then
    rm -f "$work/statement.md"
  else
    sed -e "$plant" "$fixture" > "$work/statement.md"
  fi
  if check "$kind" "$@"; then
    echo "passes with the fault $plant; due: $expect"
    failed=1
  elif ! grep -qF "$work/statement.md:$expect" "$work/said"; then
    echo "with the fault $plant, not the line due ($expect) but:"
    sed "s|$work/||" "$work/said"
    failed=1
  fi
done <<'TABLE'
# kind	sed	the line due
solver	s/^1 2 1 0$/1 2 1 9/	33: the block is not tests/all/01-added-again-while-present.in: they differ at byte 9, line 2
solver	42d	41: the block is not tests/all/01-added-again-while-present.out: the block ends after byte 6, line 3
solver	/^| `road_solver` |/d	15: the limits table has no row for `road_solver`
solver	19p	20: a second row for `road_solver`
solver	19a\| `road_b` \| Text. \|	20: `road_b` is not a program of road
solver	s/01-added-again-while-present/01-added-again/	27: no case file tests/all/01-added-again.in in
no-cases	s/x/x/	27: no program of road runs the cases of tests/all/: the sample is unchecked
true	s/x/x/	27: `road_solver` on tests/all/01-added-again-while-present: PE true on 
solver	1s/road/tree/	1: the title is not "# road: ..."
solver	s/^## Accepted answers$/## Answers/	21: "## Answers" is not a heading of the form, or out of its order
solver	/^## Limits to set$/d	52: no "## Limits to set" heading
solver	s/^Set 5 s and 256 MiB/Set 4 s and 256 MiB/	51: sets 4 s and 256 MiB for `road_solver`, which is declared with 5 s and 256 MiB
solver	s/^Set 5 s and 256 MiB/Set 2 s and 256 MiB; 5 s and 256 MiB for `road_b`/	51: sets 2 s and 256 MiB for `road_solver`, which is declared with 5 s and 256 MiB
solver	s/^Set 5 s and 256 MiB/Set five seconds/	51: "## Limits to set" opens with "Set T s and M MiB", not "Set five seconds."
solver	/^Set 5 s/d	52: "## Limits to set" opens with "Set T s and M MiB", not "Text."
solver	31s/~~~/~~~text/	31: sample blocks are fenced with ~~~ alone, no info string
solver	36d	37: the block is not after "Output, `road.out`:"
solver	37,43d	27: sample 1 has 1 ~~~ blocks, not the input and the output
solver	27,43d	36: no sample
solver	$a\~~~	54: a block is not closed
missing	-	1: no statement
TABLE

exit "$failed"
