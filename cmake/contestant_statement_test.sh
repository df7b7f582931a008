#!/bin/sh
# contestant_statement_test.sh: holds the statement a contestant reads for one program, as
# cmake/contestant_statement.sh cuts it from its task's statement, to its form.
#
#   contestant_statement_test.sh CUT STATEMENT PROGRAM "OTHER..." TIME_MS MEMORY_MIB [CASE_DIR...]
#
# CUT is contestant_statement.sh, OTHER the task's other programs, the rest as CUT takes them.
# The cut must succeed and hold:
#   - the title line of STATEMENT, then exactly the headings "## The task", "## Input",
#     "## Output", "## Limits", "## Accepted answers" and "## Samples", in this order;
#   - in "## Limits" the lines "Time limit: T second(s)" and "Memory limit: M MiB." of TIME_MS and
#     MEMORY_MIB, and PROGRAM's data model after "Every input meets these constraints:";
#   - samples "### Sample 1", "### Sample 2"... numbered in order, each with two ~~~ blocks, as
#     many as STATEMENT has samples in the CASE_DIRs;
# and none of the setter's text: no path of the build (`build/`) or of the cases (`tests/`), no
# "Our programs" or "Limits to set", no word of the jury's tools (judge, validate, checker, exit
# statuses), no comment marker, and no name of OTHER (program names hold a `_`, which no word of
# a task's text does, so a name is matched as a whole word).
# Each fault is one line "PROGRAM: what is off"; exit 1 when there is one, 0 otherwise.
# Needs neither pandoc nor Chromium.
set -u

cut=$1 statement=$2 program=$3 others=$4 time_ms=$5 memory_mib=$6
shift 6

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failed=0
fault() {
  printf '%s: %s\n' "$program" "$1"
  failed=1
}

if ! sh "$cut" "$program" "$statement" "$time_ms" "$memory_mib" "$work/cut.md" "$@" \
     2> "$work/said"; then
  fault "the cut fails: $(tr '\n' ' ' < "$work/said")"
  exit 1
fi
md=$work/cut.md

[ "$(head -n 1 "$md")" = "$(head -n 1 "$statement")" ] || fault "the title is not the statement's"
headings=$(grep '^## ' "$md" | tr '\n' '|')
due='## The task|## Input|## Output|## Limits|## Accepted answers|## Samples|'
[ "$headings" = "$due" ] || fault "the headings are \"$headings\", not \"$due\""

# The section NAME of the cut, without its heading.
section() { awk -v name="## $1" '/^## / { on = $0 == name; next } on' "$md"; }

if [ $((time_ms % 1000)) -eq 0 ]; then
  seconds=$((time_ms / 1000))
else
  seconds=$(awk -v ms="$time_ms" 'BEGIN { printf "%g", ms / 1000 }')
fi
unit=seconds
[ "$seconds" = 1 ] && unit=second
section Limits | grep -q "^Time limit: $seconds $unit\\b" ||
  fault "\"## Limits\" has no \"Time limit: $seconds $unit\""
section Limits | grep -Fq "Memory limit: $memory_mib MiB." ||
  fault "\"## Limits\" has no \"Memory limit: $memory_mib MiB.\""
section Limits | grep -q '^Every input meets these constraints: ..' ||
  fault "\"## Limits\" states no data model"

# The samples that the statement gives in the program's case folders.
task_dir=$(cd "$(dirname "$statement")" && pwd)
due_samples=0
for path in $(sed -n 's/^### Sample [0-9][0-9]*: `\([^`]*\)`$/\1/p' "$statement"); do
  folder=$(dirname "$task_dir/$path")
  for dir in "$@"; do
    if [ "${dir%/}" = "$folder" ]; then due_samples=$((due_samples + 1)); break; fi
  done
done
samples=$(section Samples | grep -c '^### ')
[ "$samples" -eq "$due_samples" ] ||
  fault "$samples samples, where the statement gives $due_samples in the case folders"
k=0
for heading in $(section Samples | sed -n 's/^### //p' | tr ' ' '_'); do
  k=$((k + 1))
  [ "$heading" = "Sample_$k" ] || fault "sample $k is headed \"### $(echo "$heading" | tr _ ' ')\""
done
blocks=$(section Samples | grep -c '^~~~$')
[ "$blocks" -eq $((4 * samples)) ] || fault "$blocks ~~~ lines for $samples samples"

# The setter's text, line by line.
for text in 'build/' 'tests/' 'Our programs' 'Limits to set' '<!--' '-->'; do
  grep -Fn -- "$text" "$md" | sed "s|^|$program: setter's text \"$text\" at line |" | grep . &&
    failed=1
done
for word in judge validate validator checker 'exit [0-9]' 'jury'; do
  grep -Eni -- "\\b$word\\b" "$md" | sed "s|^|$program: \"$word\" at line |" | grep . && failed=1
done
for other in $others; do
  grep -Fnw -- "$other" "$md" | sed "s|^|$program: another program, $other, at line |" | grep . &&
    failed=1
done

exit "$failed"
