#!/bin/sh
# check_test.sh CHECK TABLE: each row of TABLE (judge/try_tests/check_cases.tsv) gives the
# checker's exit status and the exact line it prints for an input, an output and a jury answer.
set -u
check=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") table=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
tab=$(printf '\t')
failures=0 rows=0

# write FILE TEXT: TEXT with its escapes, or no bytes for (empty).
write() {
  if [ "$2" = "(empty)" ]; then : > "$1"; else printf '%b' "$2" > "$1"; fi
}

while IFS=$tab read -r program want_status want_line input output answer; do
  case $program in '#'*|'') continue ;; esac
  rows=$((rows + 1))
  write "$dir/INPUT" "$input"
  write "$dir/output" "$output"
  set -- "$check" "$program" "$dir/INPUT" "$dir/output"
  if [ "$answer" != "-" ]; then
    write "$dir/answer" "$answer"
    set -- "$@" "$dir/answer"
  fi
  # The validator names the input by its path; the table names it INPUT.
  line=$(cd "$dir" && "$@"; echo "status $?")
  status=${line##*status }
  line=$(printf '%s\n' "$line" | sed -e '$d' -e "s|$dir/||g")
  if [ "$status" != "$want_status" ] || [ "$line" != "$want_line" ]; then
    echo "FAIL: $program on '$input' with '$output':"
    echo "  expected $want_status: $want_line"
    echo "  got      $status: $line"
    failures=$((failures + 1))
  fi
done < "$table"
echo "$rows rows, $failures failing"
[ "$failures" = 0 ] && [ "$rows" -gt 0 ]
