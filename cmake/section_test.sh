#!/bin/sh
# section_test.sh OBJDUMP COMPILER FILE [FLAG...]: compiles the one-file form of a program at -O0
# to an object, alone in an empty directory, and fails when its symbol table puts a data object
# in .text. At -O0 the compiler emits constants right after whatever precedes them; an assembly
# block that switched to .text without handing back the section before it would pull them in,
# where a writable one would fault.
set -u
objdump=$1 compiler=$2 file=$3
shift 3
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
name=$(basename "$file")
cp "$file" "$dir/$name" || exit 1
(cd "$dir" && "$compiler" -std=c++17 -O0 "$@" -c "$name" -o program.o) || {
  echo "FAIL: $compiler -std=c++17 -O0 $* -c $name"
  exit 1
}
"$objdump" -t "$dir/program.o" >"$dir/symbols" || exit 1
# A symbol line: address, flags (O for an object), section, size, name.
if grep -E '[[:space:]]O[[:space:]]+\.text([[:space:]]|$)' "$dir/symbols"; then
  echo "FAIL: data objects in .text of $name (above)"
  exit 1
fi
grep -qE '[[:space:]]O[[:space:]]' "$dir/symbols" || {
  echo "FAIL: no data object at all in the symbols of $name: the check would see nothing"
  exit 1
}
