#!/usr/bin/env bash
# leg_test.sh [--wine WINE] COMPILER FLAGS SOURCE [INCLUDE_DIR...]: a test program of a task,
# built by one leg of the single files' tests (`COMPILER -std=c++17 -O2 FLAGS`, with SOURCE's
# folder and the INCLUDE_DIRs on the include path) alone in an empty directory, and run there,
# under WINE when given; its exit status and output are the test's.
set -u
wine=''
if [ "$1" = --wine ]; then
  wine=$2
  shift 2
fi
compiler=$1 flags=$2 source=$3
shift 3
includes=()
for dir in "$@"; do includes+=(-I "$dir"); done
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
read -r -a flag_words <<<"$flags"
"$compiler" -std=c++17 -O2 "${flag_words[@]}" -I "$(dirname "$source")" "${includes[@]}" "$source" \
  -o "$dir/test.exe" || { echo "FAIL: $compiler $flags $source"; exit 1; }
cd "$dir" || exit 1
if [ -n "$wine" ]; then
  WINEDEBUG=-all "$wine" ./test.exe </dev/null
else
  ./test.exe </dev/null
fi
