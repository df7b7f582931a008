# The tests of a task's folder: its cases (add_cases), hostile inputs (add_hostile), inputs made
# at test time (add_generated_run) and stress runs (add_stress), each run by the judge tool
# (judge/), the way a judge runs a program.

# The address space of a strict judge, for the runs under an address-space limit. The sanitizers
# reserve terabytes of it, so those runs are left to the plain build.
set(JUDGE_ADDRESS_SPACE_MIB 256)

# The time limit of a judged run of the cases. The sanitizers slow a program several times over,
# and the tests run side by side, so in that build a judged run may take three minutes instead
# of the judge's one.
set(JUDGE_CASE_TIMEOUT)
if(SANITIZE)
  set(JUDGE_CASE_TIMEOUT --timeout 180)
endif()


# Judge flags for a STACK_LIMIT_KIB value (SOFT or SOFT:HARD) and an AS_LIMIT_MIB value.
function(limit_flags out stack as)
  set(flags)
  if(stack)
    list(APPEND flags --stack-limit ${stack})
  endif()
  if(as)
    list(APPEND flags --as-limit ${as})
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# add_cases(DIR PROGRAM... [OUTSIDE] [STACK_LIMIT_KIB SOFT[:HARD]] [LABEL LABEL]): one test per
# program and case: DIR/NAME.in is the input, DIR/NAME.out the exact expected output. New files
# in DIR are picked up at the next build; a DIR without a .in file stops the configuration. A folder named outside/, or one declared OUTSIDE
# for the programs given, holds inputs outside their data model whose stated output is compared;
# the validator must reject those, and must accept every other case. Cases with the default
# label are also run by the judge-ready tests. For a tool (a variant built only for the tests)
# the cases run without the validator.
function(add_cases dir)
  cmake_parse_arguments(ARG "OUTSIDE" "STACK_LIMIT_KIB;LABEL" "" ${ARGN})
  task_of_folder(task)
  if(NOT ARG_LABEL)
    set(ARG_LABEL cases)
  endif()
  limit_flags(limits "${ARG_STACK_LIMIT_KIB}" "")
  set(suffix)
  if(ARG_STACK_LIMIT_KIB)
    set(suffix "@stack-${ARG_STACK_LIMIT_KIB}-kib")
  endif()
  get_filename_component(group ${dir} NAME)
  set(verdict --accept)
  if(group STREQUAL outside OR ARG_OUTSIDE)
    set(verdict --reject)
  endif()
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.in)
  if(NOT inputs)
    message(FATAL_ERROR "add_cases: ${task}/${dir} holds no .in file")
  endif()
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    foreach(input IN LISTS inputs)
      get_filename_component(case ${input} NAME)
      string(REGEX REPLACE "\\.in$" "" case ${case})
      string(REGEX REPLACE "\\.in$" ".out" expected ${input})
      set(test ${program}:${dir}/${case}${suffix})
      add_test(NAME ${test}
               COMMAND judge run ${JUDGE_CASE_TIMEOUT} ${limits} --expect ${expected}
                       $<TARGET_FILE:${program}> ${task} ${input})
      set_tests_properties(${test} PROPERTIES LABELS ${ARG_LABEL})
    endforeach()
    if(ARG_LABEL STREQUAL cases AND NOT ARG_STACK_LIMIT_KIB)
      set_property(GLOBAL APPEND PROPERTY CASE_DIRS_${program} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    if(NOT ARG_STACK_LIMIT_KIB)
      add_validation(${program} ${dir} ${verdict} ${inputs})
    endif()
  endforeach()
endfunction()

# add_hostile(DIR PROGRAM... [SANITIZE_SKIPS NAME...]): hostile inputs, every DIR/*.in (at least
# one, or the configuration stops), and no input file at all. Each run must exit 0, print
# nothing, leave no stray file and stay within the judge's hostile caps, watched while it runs;
# what it writes is not compared. In the plain build every program
# also runs all of DIR under the judge's address-space limit. The validator must reject every
# file of DIR for each deliverable. In the sanitizer build the PROGRAMs do not run the files
# DIR/NAME.in that SANITIZE_SKIPS names, on which the sanitizers slow them past the bounds. The
# package tests take DIR of each PROGRAM (HOSTILE_DIRS_PROGRAM) for its package's validator.
function(add_hostile dir)
  cmake_parse_arguments(ARG "" "" "SANITIZE_SKIPS" ${ARGN})
  task_of_folder(task)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.in)
  if(NOT inputs)
    message(FATAL_ERROR "add_hostile: ${task}/${dir} holds no .in file")
  endif()
  set(runs ${inputs})
  foreach(name IN LISTS ARG_SANITIZE_SKIPS)
    set(skipped ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${name}.in)
    if(NOT skipped IN_LIST inputs)
      message(FATAL_ERROR "add_hostile: SANITIZE_SKIPS names ${dir}/${name}.in, which is not there")
    endif()
    if(SANITIZE)
      list(REMOVE_ITEM runs ${skipped})
    endif()
  endforeach()
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    foreach(input IN LISTS runs)
      get_filename_component(case ${input} NAME)
      string(REGEX REPLACE "\\.in$" "" case ${case})
      add_test(NAME ${program}:${dir}/${case}
               COMMAND judge run --hostile $<TARGET_FILE:${program}> ${task} ${input})
      set_tests_properties(${program}:${dir}/${case} PROPERTIES LABELS hostile)
    endforeach()
    add_test(NAME ${program}:${dir}/missing-input
             COMMAND judge run --hostile --no-input $<TARGET_FILE:${program}> ${task})
    set_tests_properties(${program}:${dir}/missing-input PROPERTIES LABELS hostile)
    if(NOT SANITIZE)
      set(test ${program}:${dir}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib)
      add_test(NAME ${test}
               COMMAND judge run --hostile --as-limit ${JUDGE_ADDRESS_SPACE_MIB}
                       $<TARGET_FILE:${program}> ${task} ${inputs})
      set_tests_properties(${test} PROPERTIES LABELS limits)
    endif()
    add_validation(${program} ${dir} --reject ${inputs})
    set_property(GLOBAL APPEND PROPERTY HOSTILE_DIRS_${program} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
endfunction()

# add_generated_run(PROGRAM NAME GENERATOR PROFILE [EXPECT FILE] [LABEL LABEL]
#                   [STACK_LIMIT_KIB SOFT[:HARD]] [AS_LIMIT_MIB N]): PROGRAM on the input
# `GENERATOR PROFILE 1` prints, made at test time, compared with EXPECT (a path in the task's
# folder) when given and otherwise only checked to be clean within the hostile bounds. The
# label is `limits` under an address-space limit, else `large` with EXPECT and `hostile` without.
function(add_generated_run program name generator profile)
  cmake_parse_arguments(ARG "" "EXPECT;LABEL;STACK_LIMIT_KIB;AS_LIMIT_MIB" "" ${ARGN})
  task_of_folder(task)
  limit_flags(limits "${ARG_STACK_LIMIT_KIB}" "${ARG_AS_LIMIT_MIB}")
  if(ARG_EXPECT)
    set(check --expect ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPECT})
    set(label large)
  else()
    set(check --hostile)
    set(label hostile)
  endif()
  if(ARG_AS_LIMIT_MIB)
    set(label limits)
  endif()
  if(ARG_LABEL)
    set(label ${ARG_LABEL})
  endif()
  add_test(NAME ${program}:${name}
           COMMAND judge run ${check} ${limits} --generate $<TARGET_FILE:${generator}> ${profile} 1
                   $<TARGET_FILE:${program}> ${task})
  set_tests_properties(${program}:${name} PROPERTIES LABELS ${label})
  if(ARG_EXPECT)
    # The single files' tests run each such input once, whatever limits it ran under here.
    set_property(GLOBAL APPEND PROPERTY GENERATED_CASES_${program}
                 "${generator}|${profile}|${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPECT}")
  endif()
endfunction()

# add_stress(NAME GENERATOR PROFILE FIRST LAST PROGRAM...): the programs must write the same
# bytes for the inputs that GENERATOR PROFILE SEED prints, for every seed from FIRST to LAST.
# STRESS_SEEDS=N in the environment runs N seeds from FIRST instead.
function(add_stress name generator profile first last)
  task_of_folder(task)
  set(programs)
  foreach(program IN LISTS ARGN)
    list(APPEND programs $<TARGET_FILE:${program}>)
    manifest_record(row stress generator $<TARGET_FILE:${generator}> profile ${profile})
    set_property(GLOBAL APPEND PROPERTY TRY_ROWS_${program} "${row}")
    set_property(GLOBAL APPEND PROPERTY PACKAGE_GENERATORS_${program} ${generator})
    # The brute solvers a deliverable is stressed against are solutions of its package too.
    foreach(other IN LISTS ARGN)
      if(other MATCHES "brute" AND NOT other STREQUAL program)
        set_property(GLOBAL APPEND PROPERTY PACKAGE_BRUTES_${program} ${other})
      endif()
    endforeach()
  endforeach()
  add_test(NAME stress:${name}
           COMMAND judge stress ${task} ${first} ${last} $<TARGET_FILE:${generator}> ${profile}
                   ${programs})
  set_tests_properties(stress:${name} PROPERTIES LABELS stress)
endfunction()

# add_twins_test(): the blocks that the task's sources mark as twins, from
# "// ---- twin: NAME, also in OTHER.cpp; ..." to "// ---- end of twin: NAME ----", must stay
# identical line for line (cmake/twins_test.sh).
function(add_twins_test)
  task_of_folder(task)
  add_test(NAME twins:${task} COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/twins_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(twins:${task} PROPERTIES LABELS twins)
endfunction()

# add_declarations_tests(): the declarations of a task folder that must stop the configuration
# (cmake/declarations_test.sh, on a scratch project of these helpers). Called once.
function(add_declarations_tests)
  foreach(case IN ITEMS cases-folder-without-input hostile-folder-without-input program-declared-twice
                       model-of-a-modelled-program model-of-no-program generated-check-of-no-program
                       program-without-limits limits-declared-twice)
    add_test(NAME declarations:${case}
             COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/declarations_test.sh ${PROJECT_SOURCE_DIR} ${case})
    set_tests_properties(declarations:${case} PROPERTIES LABELS declarations)
  endforeach()
endfunction()
