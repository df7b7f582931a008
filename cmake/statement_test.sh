#!/bin/sh
# statement_test.sh: holds a task's statement (TASK/statement.md) to the repository.
#
#   statement_test.sh STATEMENT TASK_DIR JUDGE
#                     [--program NAME BINARY [CASE_DIR...] | --limits NAME TIME_MS MEMORY_MIB]...
#
# TASK_DIR is the task's folder (its name is the task), JUDGE the judge tool, each --program a
# program of the task with the case folders of its groups (absolute paths), and each --limits
# the limits declared for a program (its task's add_limits line). Checks:
#   - the form: the title "# TASK: ...", the eight "## " headings in their order, and in
#     "## Samples" each "### Sample N: `PATH`" with exactly two ~~~ blocks, the first after
#     "Input, `TASK.in`:", the second after "Output, `TASK.out`:";
#   - every program of the task has one row "| `NAME` |" in the table of "## Limits", and every
#     row there names a program of the task;
#   - "## Limits to set" opens with the line "Set T s and M MiB; T s and M MiB for `NAME`, ...."
#     (the clauses after the first name programs; the first is every other program's), and
#     each program's clause gives its declared limits;
#   - each sample's blocks (each line followed by "\n") equal TASK_DIR/PATH.in and PATH.out byte
#     for byte, and every program whose groups include PATH's folder writes PATH.out on PATH.in
#     (`judge run --expect`); a sample whose folder no program runs is a fault too.
# Each fault is one line "STATEMENT:LINE: what is off"; exit 1 when there is one, 0 otherwise.
# A missing STATEMENT is the fault "no statement".
# Time: one judge run per program and sample.
# Tested: statements:planted-faults (cmake/statement_test/faults_test.sh) plants each of these
# faults in a fixture, one at a time, and the statements of all tasks run it.
set -u

statement=$1 task_dir=$2 judge=$3
shift 3
task=$(basename "$task_dir")

if [ ! -f "$statement" ]; then
  printf '%s:1: no statement: every task has one, %s/statement.md\n' "$statement" "$task"
  exit 1
fi

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
tab=$(printf '\t')

# The programs: one line "NAME<TAB>BINARY<TAB>CASE_DIR" per case folder, and one with an empty
# folder for a program without cases.
: > "$work/programs"
: > "$work/limits"
name= binary=
while [ $# -gt 0 ]; do
  if [ "$1" = --limits ]; then
    printf '%s\t%s\t%s\n' "$2" "$3" "$4" >> "$work/limits"
    shift 4
    continue
  fi
  if [ "$1" = --program ]; then
    name=$2 binary=$3
    shift 3
    printf '%s\t%s\t\n' "$name" "$binary" >> "$work/programs"
    continue
  fi
  printf '%s\t%s\t%s\n' "$name" "$binary" "${1%/}" >> "$work/programs"
  shift
done

failed=0
fault() {
  printf '%s:%s: %s\n' "$statement" "$1" "$2"
  failed=1
}

# One pass over the statement: the faults of its form, the rows of the limits table and the
# samples, whose blocks go to $work/K.in and $work/K.out.
awk -v task="$task" -v work="$work" '
function fault(line, what) { printf "fault\t%d\t%s\n", line, what }
function end_sample() {
  if (sample == 0) return
  if (blocks != 2)
    fault(sample_line, "sample " sample " has " blocks " ~~~ blocks, not the input and the output")
  else
    printf "sample\t%d\t%s\t%d\t%d\t%d\n", sample_line, sample_path, sample, block_line[1],
           block_line[2]
  sample = 0
}
BEGIN {
  n = split("The task|Input|Output|Limits|Accepted answers|Samples|Our programs|Limits to set",
            due, "|")
  for (i = 1; i <= n; i++) place[due[i]] = i
  at = 0; fence = ""; sample = 0; samples = 0; last = ""
}
fence != "" {
  if ($0 ~ ("^" fence "[ ]*$")) {
    fence = ""
    if (sample && out != "") { close(out); out = "" }
  } else if (out != "") print > out
  next
}
/^(~~~|```)/ {
  fence = substr($0, 1, 3)
  if (sample) {
    if ($0 != "~~~") fault(NR, "sample blocks are fenced with ~~~ alone, no info string")
    blocks++
    if (blocks > 2) { fault(NR, "a third block in sample " sample); next }
    label = blocks == 1 ? "Input, `" task ".in`:" : "Output, `" task ".out`:"
    if (last != label) fault(NR, "the block is not after \"" label "\"")
    block_line[blocks] = NR
    out = work "/" sample (blocks == 1 ? ".in" : ".out")
    printf "" > out
  }
  next
}
NR == 1 && index($0, "# " task ": ") != 1 { fault(1, "the title is not \"# " task ": ...\"") }
/^## / {
  end_sample()
  heading = substr($0, 4)
  if (heading == due[at + 1]) at++
  else if (heading in place && place[heading] > at) {
    fault(NR, "\"## " heading "\" where \"## " due[at + 1] "\" is due")
    at = place[heading]
  } else fault(NR, "\"## " heading "\" is not a heading of the form, or out of its order")
  section = heading
  if (heading in place) printf "section\t%d\t%s\n", NR, heading
}
/^### / && section == "Samples" {
  end_sample()
  if (match($0, /^### Sample [0-9]+: `[^`]+`$/)) {
    sample = ++samples; blocks = 0; sample_line = NR
    sample_path = $0; sub(/^[^`]*`/, "", sample_path); sub(/`$/, "", sample_path)
  } else fault(NR, "a sample heading is \"### Sample N: `PATH`\"")
}
section == "Limits to set" && !set_seen && $0 != "" && !/^## / {
  set_seen = 1
  printf "set\t%d\t%s\n", NR, $0
}
section == "Limits" && /^\| `[^`]+` \|/ {
  row = $0; sub(/^\| `/, "", row); sub(/`.*/, "", row)
  printf "row\t%d\t%s\n", NR, row
}
$0 != "" { last = $0 }
END {
  if (fence != "") fault(NR, "a block is not closed")
  end_sample()
  if (at < n) fault(NR, "no \"## " due[at + 1] "\" heading")
  if (samples == 0) fault(NR, "no sample")
}' "$statement" > "$work/records"

limits_line=1
: > "$work/rows"
while IFS="$tab" read -r kind line a b c d; do
  case $kind in
    fault) fault "$line" "$a" ;;
    section) [ "$a" = Limits ] && limits_line=$line ;;
    row)
      if ! cut -f1 "$work/programs" | grep -Fqx -- "$a"; then
        fault "$line" "\`$a\` is not a program of $task"
      elif grep -Fqx -- "$a" "$work/rows"; then
        fault "$line" "a second row for \`$a\`"
      fi
      printf '%s\n' "$a" >> "$work/rows"
      ;;
  esac
done < "$work/records"

for program in $(cut -f1 "$work/programs" | uniq); do
  grep -Fqx -- "$program" "$work/rows" ||
    fault "$limits_line" "the limits table has no row for \`$program\`"
done

# The limits set against the declared ones: each clause "T s and M MiB[ for `A`, `B`]" of the
# "Set" line as a row "NAME<TAB>T<TAB>M" (NAME * for the first clause, without names).
set_line=$(grep "^set$tab" "$work/records" | head -n 1)
if [ -n "$set_line" ]; then
  line=$(printf '%s\n' "$set_line" | cut -f2)
  text=$(printf '%s\n' "$set_line" | cut -f3-)
  printf '%s\n' "$text" | awk -v tab="$tab" '
    !/^Set [0-9.]+ s and [0-9]+ MiB/ { print "bad"; exit }
    {
      text = substr($0, 5); sub(/\.$/, "", text)
      n = split(text, clause, "; ")
      for (i = 1; i <= n; i++) {
        if (!match(clause[i], /^[0-9.]+ s and [0-9]+ MiB/)) { print "bad"; exit }
        split(substr(clause[i], 1, RLENGTH), f, " ")
        names = substr(clause[i], RLENGTH + 1)
        if (names == "") { print "*" tab f[1] tab f[4]; continue }
        sub(/^ for /, "", names)
        m = split(names, name, ", ")
        for (j = 1; j <= m; j++) { gsub(/`/, "", name[j]); print name[j] tab f[1] tab f[4] }
      }
    }' > "$work/set"
  if grep -qx bad "$work/set"; then
    fault "$line" "\"## Limits to set\" opens with \"Set T s and M MiB\", not \"$text\""
  else
    while IFS="$tab" read -r program time_ms memory_mib; do
      want=$(awk -v ms="$time_ms" 'BEGIN { printf "%g", ms / 1000 }')" s and $memory_mib MiB"
      got=$(awk -F "$tab" -v p="$program" '$1 == p { print $2 " s and " $3 " MiB"; found = 1; exit }
                                           $1 == "*" && !star { star = $2 " s and " $3 " MiB" }
                                           END { if (!found) print star }' "$work/set")
      [ "$got" = "$want" ] ||
        fault "$line" "sets ${got:-no limits} for \`$program\`, which is declared with $want"
    done < "$work/limits"
  fi
elif [ -s "$work/limits" ]; then
  fault "$limits_line" "\"## Limits to set\" states no \"Set T s and M MiB\" line"
fi

while IFS="$tab" read -r kind line path k input_line output_line; do
  [ "$kind" = sample ] || continue
  case=$task_dir/$path
  missing=0
  for ext in in out; do
    if [ ! -f "$case.$ext" ]; then
      fault "$line" "no case file $path.$ext in $task_dir"
      missing=1
    fi
  done
  [ "$missing" = 0 ] || continue
  for ext in in out; do
    block_line=$input_line
    [ "$ext" = out ] && block_line=$output_line
    if ! cmp -s "$work/$k.$ext" "$case.$ext"; then
      # Where the two part, as cmp says it, and its line in the block (1 when cmp names none).
      differ=$(cmp "$work/$k.$ext" "$case.$ext" 2>&1 |
               sed "s|$work/$k.$ext|the block|; s|$task_dir/||g; s|^.* differ: |they differ at |
                    s|^cmp: EOF on \(.*\) after |\1 ends after |")
      at=$(printf "%s\n" "$differ" | sed -n "s/.*line \([0-9][0-9]*\).*/\1/p" | head -n 1)
      at=${at:-1}
      fault "$((block_line + at))" "the block is not $path.$ext: $differ"
    fi
  done
  folder=$(dirname "$case")
  runs=0
  while IFS="$tab" read -r name binary dir; do
    [ "$dir" = "$folder" ] || continue
    runs=$((runs + 1))
    if ! said=$("$judge" run --expect "$case.out" "$binary" "$task" "$case.in" 2>&1 </dev/null)
    then
      fault "$line" "\`$name\` on $path: $(printf '%s' "$said" | tr '\n' ' ')"
    fi
  done < "$work/programs"
  [ "$runs" -gt 0 ] ||
    fault "$line" "no program of $task runs the cases of $(dirname "$path")/: the sample is unchecked"
done < "$work/records"

exit "$failed"
