#!/bin/sh
# check_test.sh CHECK TABLE: each row of TABLE (check/cases.tsv) gives the checker's exit status
# and the exact line it prints for an input, an output and a jury answer. An answer "jury: SH"
# runs the checker without ANSWER on a stand-in jury, a shell script of SH: a copy of CHECK in a
# tree of its own, whose manifest is PROGRAM's with the program's path turned into the script's.
# Every run has descriptor 7 open, which no jury may see, and a temporary folder of its own
# (TMPDIR), which it must leave empty.
set -u
check=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") table=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/tmp"
tab=$(printf '\t')
failures=0 rows=0

# write FILE TEXT: TEXT with its escapes, or no bytes for (empty).
write() {
  if [ "$2" = "(empty)" ]; then : > "$1"; else printf '%b' "$2" > "$1"; fi
}

# stand_in PROGRAM SH: the checker's copy in $dir/tree, with the jury $dir/stand-in running SH.
stand_in() {
  manifest=$(dirname "$check")/../try/$1.tsv
  path=$(sed -n "s|^program${tab}.*${tab}path=\([^${tab}]*\).*|\1|p" "$manifest")
  [ -n "$path" ] || { echo "FAIL: no program record in $manifest"; exit 1; }
  mkdir -p "$dir/tree/tools" "$dir/tree/try"
  [ -x "$dir/tree/tools/check" ] || cp "$check" "$dir/tree/tools/check"
  sed "s|$path|$dir/stand-in|g" "$manifest" > "$dir/tree/try/$1.tsv"
  printf '#!/bin/sh\n%s\n' "$2" > "$dir/stand-in"
  chmod +x "$dir/stand-in"
}

while IFS=$tab read -r program want_status want_line input output answer; do
  case $program in '#'*|'') continue ;; esac
  rows=$((rows + 1))
  write "$dir/INPUT" "$input"
  write "$dir/output" "$output"
  set -- "$check" "$program" "$dir/INPUT" "$dir/output"
  case $answer in
    -) ;;
    "jury: "*)
      stand_in "$program" "${answer#jury: }"
      set -- "$dir/tree/tools/check" "$program" "$dir/INPUT" "$dir/output" ;;
    *)
      write "$dir/answer" "$answer"
      set -- "$@" "$dir/answer" ;;
  esac
  # The validator names the input by its path; the table names it INPUT.
  line=$(cd "$dir" && TMPDIR=$dir/tmp "$@" 7</dev/null; echo "status $?")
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
echo "$rows rows, $failures failing"
[ "$failures" = 0 ] && [ "$rows" -gt 0 ]
