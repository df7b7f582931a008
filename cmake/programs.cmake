# Helpers that every task directory uses to declare its programs, its test cases, its stress
# runs and its benchmarks. The judge tool (judge/judge.cpp) runs a program the way a judge does.

# A deliverable, built to bin/NAME, with the platform layer on its include path.
function(add_program name source)
  cmake_parse_arguments(ARG "" "" "DEFINES" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
endfunction()

# A generator, reference or test program, built to tools/NAME; generators take their random
# numbers from judge/rng.h.
function(add_tool name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/judge)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLS_DIR})
endfunction()

# One test per program and case: DIR/NAME.in is the input, DIR/NAME.out the exact expected output.
# New files in DIR are picked up at the next build.
function(add_cases task dir)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.in)
  foreach(program IN LISTS ARGN)
    foreach(input IN LISTS inputs)
      get_filename_component(case ${input} NAME)
      string(REGEX REPLACE "\\.in$" "" case ${case})
      string(REGEX REPLACE "\\.in$" ".out" expected ${input})
      add_test(NAME ${program}:${dir}/${case}
               COMMAND judge run --expect ${expected} $<TARGET_FILE:${program}> ${task} ${input})
      set_tests_properties(${program}:${dir}/${case} PROPERTIES LABELS cases)
    endforeach()
  endforeach()
endfunction()

# Hostile inputs: every DIR/*.in, and no input file at all. Each run must exit 0, print nothing,
# leave no stray file and stay within the time and memory bounds; what it writes is not compared.
function(add_hostile task dir)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.in)
  set(bounds --timeout 30 --max-rss 1536)
  foreach(program IN LISTS ARGN)
    foreach(input IN LISTS inputs)
      get_filename_component(case ${input} NAME)
      string(REGEX REPLACE "\\.in$" "" case ${case})
      add_test(NAME ${program}:hostile/${case}
               COMMAND judge run ${bounds} $<TARGET_FILE:${program}> ${task} ${input})
      set_tests_properties(${program}:hostile/${case} PROPERTIES LABELS hostile)
    endforeach()
    add_test(NAME ${program}:hostile/missing-input
             COMMAND judge run ${bounds} --no-input $<TARGET_FILE:${program}> ${task})
    set_tests_properties(${program}:hostile/missing-input PROPERTIES LABELS hostile)
  endforeach()
endfunction()

# add_stress(NAME TASK GENERATOR PROFILE FIRST LAST PROGRAM...): the programs must write the same
# bytes for the inputs that GENERATOR PROFILE SEED prints, for every seed from FIRST to LAST.
# STRESS_SEEDS=N in the environment runs N seeds from FIRST instead.
function(add_stress name task generator profile first last)
  set(programs)
  foreach(program IN LISTS ARGN)
    list(APPEND programs $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME stress:${name}
           COMMAND judge stress ${task} ${first} ${last} $<TARGET_FILE:${generator}> ${profile}
                   ${programs})
  set_tests_properties(stress:${name} PROPERTIES LABELS stress)
endfunction()

# add_bench(TASK GENERATOR PROFILE FLOOR PROGRAM... [UNITS N UNIT WORD] [RUNS N]): one benchmark
# row per program on the input GENERATOR PROFILE 1 prints, timed beside the FLOOR program. With
# UNITS, the row also gives the nanoseconds per unit of work above the floor (N units in the
# input). RUNS caps the number of runs of a row whose program takes minutes.
function(add_bench task generator profile floor)
  cmake_parse_arguments(ARG "" "UNITS;UNIT;RUNS" "" ${ARGN})
  if(NOT ARG_UNITS)
    set(ARG_UNITS 0)
    set(ARG_UNIT -)
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS 0)
  endif()
  set_property(GLOBAL APPEND PROPERTY BENCH_TARGETS ${generator} ${floor} ${ARG_UNPARSED_ARGUMENTS})
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY BENCH_ROWS
      "${task}\t$<TARGET_FILE:${generator}>\t${profile}\t$<TARGET_FILE:${floor}>\t${ARG_UNITS}\t${ARG_UNIT}\t$<TARGET_FILE:${program}>\t${ARG_RUNS}")
  endforeach()
endfunction()
