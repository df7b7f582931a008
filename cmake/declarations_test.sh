#!/bin/sh
# declarations_test.sh ROOT CASE: configures a scratch project on ROOT's cmake/ helpers whose one
# task folder, nand/, holds the declaration CASE names, and passes when the configuration stops
# with the message that names the fault:
#   cases-folder-without-input    add_cases on a folder with no .in file (a misspelled folder)
#   hostile-folder-without-input  add_hostile on a folder with no .in file
#   program-declared-twice        add_program twice with one name
#   model-of-a-modelled-program   add_data_model naming a program another model serves
#   model-of-no-program           add_data_model naming a program add_program did not declare
#   generated-check-of-no-program add_generated_check naming such a program
#   program-without-limits        a deliverable with no add_limits line
#   limits-declared-twice         add_limits twice for one program
set -u
root=$1 case=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/src/nand/tests/all" "$dir/src/nand/hostile"
printf 'int main() {}\n' > "$dir/src/nand/main.cpp"
printf '1\n' > "$dir/src/nand/tests/all/01.in"
printf '1\n' > "$dir/src/nand/tests/all/01.out"
: > "$dir/src/nand/validate_cases.tsv"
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
  model-of-a-modelled-program)
    declaration='add_data_model(validate.cpp nand_b_model nand_b)
add_data_model(validate.cpp nand_bcd_model nand_b)'
    message='add_data_model: nand_b is not a program of add_program, or has a model' ;;
  model-of-no-program)
    declaration='add_data_model(validate.cpp nand_e_model nand_e)'
    message='add_data_model: nand_e is not a program of add_program, or has a model' ;;
  program-without-limits)
    declaration=''
    message='nand_b has no limits: name it in an add_limits line of its task' ;;
  limits-declared-twice)
    declaration='add_limits(TIME_MS 2000 MEMORY_MIB 256 nand_b)
add_limits(TIME_MS 1000 MEMORY_MIB 64 nand_b)'
    message='add_limits: nand_b has its limits already' ;;
  generated-check-of-no-program)
    declaration='add_generated_check(nand_gen multi accept nand_b nand_e)'
    message='add_generated_check: nand_e is not a program of add_program' ;;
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
write_manifests()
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
