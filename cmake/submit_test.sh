#!/bin/sh
# submit_test.sh COMPILER FILE JUDGE TASK INPUT...: compiles the one-file form of a program the
# way a judge does, alone in an empty directory with `COMPILER -std=c++17 -O2 FILE`, and runs
# the binary on each INPUT, whose expected output is the .out beside it.
set -u
compiler=$1 file=$2 judge=$3 task=$4
shift 4
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
name=$(basename "$file")
cp "$file" "$dir/$name" || exit 1
(cd "$dir" && "$compiler" -std=c++17 -O2 "$name" -o program) || {
  echo "FAIL: $compiler -std=c++17 -O2 $name"
  exit 1
}
exec "$judge" run --expect-beside "$dir/program" "$task" "$@"
