#!/bin/sh
# declarations_test.sh ROOT CASE: configures a scratch project on ROOT's cmake/ helpers whose one
# task folder, nand/, holds the declaration CASE names, and passes when the configuration stops
# with the message that names the fault:
#   cases-folder-without-input    add_cases on a folder with no .in file (a misspelled folder)
#   hostile-folder-without-input  add_hostile on a folder with no .in file
#   program-declared-twice        add_program twice with one name
set -u
root=$1 case=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/src/nand/tests/all" "$dir/src/nand/hostile"
printf 'int main() {}\n' > "$dir/src/nand/main.cpp"
printf '1\n' > "$dir/src/nand/tests/all/01.in"
printf '1\n' > "$dir/src/nand/tests/all/01.out"
case $case in
  cases-folder-without-input)
    declaration='add_cases(tests/typo nand_b)'
    message='add_cases: nand/tests/typo holds no .in file' ;;
  hostile-folder-without-input)
    declaration='add_hostile(hostile nand_b)'
    message='add_hostile: nand/hostile holds no .in file' ;;
  program-declared-twice)
    declaration='add_program(nand_b main.cpp)'
    message='add_program: nand_b is declared twice' ;;
  *) echo "FAIL: no case $case"; exit 1 ;;
esac
cat > "$dir/src/CMakeLists.txt" <<EOF2
cmake_minimum_required(VERSION 3.24)
project(declarations LANGUAGES CXX)
set(TOOLS_DIR \${CMAKE_BINARY_DIR}/tools)
enable_testing()
foreach(helpers IN ITEMS programs validation task_tests bench judge_ready manifests)
  include($root/cmake/\${helpers}.cmake)
endforeach()
add_subdirectory(nand)
EOF2
printf 'add_program(nand_b main.cpp)\nadd_cases(tests/all nand_b)\n%s\n' "$declaration" \
  > "$dir/src/nand/CMakeLists.txt"
cmake -S "$dir/src" -B "$dir/build" > "$dir/log" 2>&1
status=$?
if [ $status = 0 ]; then
  echo "FAIL: '$declaration' configured without a word"
  exit 1
fi
if ! tr '\n' ' ' < "$dir/log" | tr -s ' ' | grep -qF "$message"; then
  echo "FAIL: the configuration stopped, but not with '$message':"
  cat "$dir/log"
  exit 1
fi
echo "ok: '$declaration' stops the configuration: $message"
