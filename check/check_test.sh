#!/bin/sh
# check_test.sh CHECK JUDGE TABLE: each row of TABLE (check/cases.tsv) gives the checker's exit
# status and the exact line it prints for an input, an output and a jury answer. An answer "-" is
# the jury's own, from `JUDGE answer PROGRAM INPUT`; "jury: SH" is a stand-in jury's, a shell
# script of SH, from a copy of JUDGE in a tree of its own, whose manifest is PROGRAM's with the
# program's path turned into the script's. Where `judge answer` fails, its exit status and the
# line it prints on standard error are the row's. Every run has descriptor 7 open, which no jury
# may see, and a temporary folder of its own (TMPDIR), which it must leave empty.
set -u
check=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
judge=$(cd "$(dirname "$2")" && pwd)/$(basename "$2") table=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/tmp"
tab=$(printf '\t')
failures=0 rows=0

# write FILE TEXT: TEXT with its escapes, or no bytes for (empty).
write() {
  if [ "$2" = "(empty)" ]; then : > "$1"; else printf '%b' "$2" > "$1"; fi
}

# stand_in PROGRAM SH: the judge's copy in $dir/tree, with the jury $dir/stand-in running SH.
stand_in() {
  manifest=$(dirname "$judge")/../try/$1.tsv
  path=$(sed -n "s|^program${tab}.*${tab}path=\([^${tab}]*\).*|\1|p" "$manifest")
  [ -n "$path" ] || { echo "FAIL: no program record in $manifest"; exit 1; }
  mkdir -p "$dir/tree/tools" "$dir/tree/try"
  [ -x "$dir/tree/tools/judge" ] || cp "$judge" "$(dirname "$judge")/run_init" "$dir/tree/tools/"
  sed "s|$path|$dir/stand-in|g" "$manifest" > "$dir/tree/try/$1.tsv"
  printf '#!/bin/sh\n%s\n' "$2" > "$dir/stand-in"
  chmod +x "$dir/stand-in"
}

# judged PROGRAM JURY: the checker's line, then "status N", on the row's files; with JURY, the
# answer is first made by `JURY answer PROGRAM INPUT`, whose failure gives the line instead.
judged() {
  if [ -n "$2" ]; then
    TMPDIR=$dir/tmp "$2" answer "$1" "$dir/INPUT" > "$dir/answer" 2> "$dir/jury.stderr" 7</dev/null
    status=$?
    if [ "$status" != 0 ]; then
      head -n 1 "$dir/jury.stderr"
      echo "status $status"
      return
    fi
  fi
  TMPDIR=$dir/tmp "$check" "$1" "$dir/INPUT" "$dir/output" "$dir/answer" 7</dev/null
  echo "status $?"
}

while IFS=$tab read -r program want_status want_line input output answer; do
  case $program in '#'*|'') continue ;; esac
  rows=$((rows + 1))
  write "$dir/INPUT" "$input"
  write "$dir/output" "$output"
  case $answer in
    -) jury=$judge ;;
    "jury: "*)
      stand_in "$program" "${answer#jury: }"
      jury=$dir/tree/tools/judge ;;
    *)
      write "$dir/answer" "$answer"
      jury= ;;
  esac
  # The validator names the input by its path; the table names it INPUT.
  line=$(cd "$dir" && judged "$program" "$jury")
  status=${line##*status }
  line=$(printf '%s\n' "$line" | sed -e '$d' -e "s|$dir/||g")
  left=$(ls -A "$dir/tmp")
  if [ "$status" != "$want_status" ] || [ "$line" != "$want_line" ] || [ -n "$left" ]; then
    echo "FAIL: $program on '$input' with '$output':"
    echo "  expected $want_status: $want_line"
    echo "  got      $status: $line"
    [ -z "$left" ] || echo "  and left in its temporary folder: $left"
    find "$dir/tmp" -mindepth 1 -delete
    failures=$((failures + 1))
  fi
done < "$table"
# The checker takes exactly three files: without the jury's answer it judges nothing.
said=$("$check" mushrooms_solver "$dir/INPUT" "$dir/output")
status=$?
if [ "$status" != 3 ] || [ "$said" != "fail: usage: check PROGRAM INPUT OUTPUT ANSWER" ]; then
  echo "FAIL: check without ANSWER: expected 3 and its usage, got $status: $said"
  failures=$((failures + 1))
fi
echo "$rows rows, $failures failing"
[ "$failures" = 0 ] && [ "$rows" -gt 0 ]
