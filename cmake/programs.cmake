# Helpers that every task directory uses to declare its programs, its test cases, its stress
# runs and its benchmarks. The judge tool (judge/judge.cpp) runs a program the way a judge does.
# A task's directory is named after the task, so the helpers take the task from it.

# The address space of a strict judge, for the runs under an address-space limit. The sanitizers
# reserve terabytes of it, so those runs are left to the plain build.
set(JUDGE_ADDRESS_SPACE_MIB 256)

# The time limit of a judged run of the cases. The sanitizers slow a program several times over
# (bracetree_b's largest case to about half a minute), and the tests run side by side, so in
# that build a judged run may take three minutes instead of the judge's one.
set(JUDGE_CASE_TIMEOUT)
if(SANITIZE)
  set(JUDGE_CASE_TIMEOUT --timeout 180)
endif()

# add_program(NAME SOURCE [HEADERS FILE...] [DEFINES D...]): a deliverable, built to bin/NAME,
# with the platform layer on its include path; DEFINES choose the variant of a shared source.
# HEADERS are the program's own headers, in its task's folder, that SOURCE includes: its one-file
# form for a judge, written to submit/NAME.cpp, has each written in, and is rewritten when one
# changes. No header is shared between deliverables of different methods.
function(add_program name source)
  cmake_parse_arguments(ARG "" "" "DEFINES;HEADERS" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  get_filename_component(task ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_property(GLOBAL APPEND PROPERTY PROGRAMS ${name})
  set_property(GLOBAL PROPERTY PROGRAM_TASK_${name} ${task})

  set(headers)
  foreach(header IN LISTS ARG_HEADERS)
    if(header MATCHES "/" OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${name}: ${header} is not a header of ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    list(APPEND headers ${CMAKE_CURRENT_SOURCE_DIR}/${header})
  endforeach()
  set(submitted ${CMAKE_BINARY_DIR}/submit/${name}.cpp)
  set(source_path ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  add_custom_command(
    OUTPUT ${submitted}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=${name} -DSOURCE=${source_path}
            -DPLATFORM=${PROJECT_SOURCE_DIR}/platform/main_stack.h "-DHEADERS=${headers}"
            -DOUTPUT=${submitted} "-DDEFINES=${ARG_DEFINES}" -P ${PROJECT_SOURCE_DIR}/cmake/submit.cmake
    DEPENDS ${source_path} ${headers} ${PROJECT_SOURCE_DIR}/platform/main_stack.h
            ${PROJECT_SOURCE_DIR}/cmake/submit.cmake
    COMMENT "Writing submit/${name}.cpp"
    VERBATIM)
  add_custom_target(submit_${name} ALL DEPENDS ${submitted})
  set_property(GLOBAL APPEND PROPERTY SUBMIT_TARGETS submit_${name})
endfunction()

# A generator, reference or test program, built to tools/NAME; generators take their random
# numbers from judge/rng.h. DEFINES choose the variant of a shared source.
function(add_tool name)
  cmake_parse_arguments(ARG "" "" "DEFINES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/judge)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLS_DIR})
endfunction()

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

# add_checks(SOURCE CHECK PROGRAM...): the function CHECK of SOURCE (the task's validate.cpp, of
# the form validate/checks.h states) is the validator's check of each PROGRAM's data model, and
# the task's table of near misses, validate_cases.tsv, must give its stated lines and columns.
# validate/ builds its table of programs from these declarations: every deliverable needs one.
function(add_checks source check)
  if(TARGET validate)
    message(FATAL_ERROR "add_checks after validate/ has written its table: put validate/ after the tasks")
  endif()
  get_filename_component(task ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_property(deliverables GLOBAL PROPERTY PROGRAMS)
  foreach(program IN LISTS ARGN)
    get_property(checked GLOBAL PROPERTY PROGRAM_CHECK_${program} SET)
    if(NOT program IN_LIST deliverables OR checked)
      message(FATAL_ERROR "add_checks: ${program} is not a program of add_program, or has a check")
    endif()
    set_property(GLOBAL PROPERTY PROGRAM_CHECK_${program} ${check})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CHECK_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(GLOBAL APPEND PROPERTY CHECK_FUNCTIONS ${check})

  set(table ${CMAKE_CURRENT_SOURCE_DIR}/validate_cases.tsv)
  if(NOT EXISTS ${table})
    message(FATAL_ERROR "add_checks: ${task} has no validate_cases.tsv")
  endif()
  add_test(NAME validate:${task}:near-misses COMMAND validate --table ${table})
  set_tests_properties(validate:${task}:near-misses PROPERTIES LABELS validate)
endfunction()

# add_generated_check(GENERATOR PROFILE accept|reject PROGRAM...): the inputs GENERATOR PROFILE
# prints for seeds 1 to 3 are inside (accept) or outside (reject) the data model of every
# PROGRAM. A profile checked with reject leaves the model by chance draws, which seeds 1 to 3
# all make (not every seed does).
function(add_generated_check generator profile mode)
  get_filename_component(task ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_property(deliverables GLOBAL PROPERTY PROGRAMS)
  foreach(program IN LISTS ARGN)
    if(NOT program IN_LIST deliverables)
      message(FATAL_ERROR "add_generated_check: ${program} is not a program of add_program")
    endif()
  endforeach()
  set(test validate:${task}:gen-${profile}:${mode})
  add_test(NAME ${test}
           COMMAND sh ${PROJECT_SOURCE_DIR}/validate/generated.sh $<TARGET_FILE:validate>
                   $<TARGET_FILE:${generator}> ${profile} 1 3 ${mode} ${ARGN})
  set_tests_properties(${test} PROPERTIES LABELS validate)
endfunction()

# The validator's verdict on all of DIR's inputs for PROGRAM: --accept (inside its data model)
# or --reject (outside). Only deliverables have a data model; a tool variant gets no check.
function(add_validation program dir verdict)
  get_property(deliverables GLOBAL PROPERTY PROGRAMS)
  if(ARGN AND program IN_LIST deliverables)
    add_test(NAME validate:${program}:${dir} COMMAND validate ${verdict} ${program} ${ARGN})
    set_tests_properties(validate:${program}:${dir} PROPERTIES LABELS validate)
  endif()
endfunction()

# add_cases(TASK DIR PROGRAM... [OUTSIDE] [STACK_LIMIT_KIB SOFT[:HARD]] [LABEL LABEL]): one test
# per program and case: DIR/NAME.in is the input, DIR/NAME.out the exact expected output. New
# files in DIR are picked up at the next build. A folder named outside/, or one declared OUTSIDE
# for the programs given, holds inputs outside their data model whose stated output is compared;
# the validator must reject those, and must accept every other case. Cases with the default
# label are also run by the judge-ready tests. For a tool (a variant built only for the tests)
# the cases run without the validator.
function(add_cases task dir)
  cmake_parse_arguments(ARG "OUTSIDE" "STACK_LIMIT_KIB;LABEL" "" ${ARGN})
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

# add_hostile(TASK DIR PROGRAM... [SANITIZE_SKIPS NAME...]): hostile inputs, every DIR/*.in, and
# no input file at all. Each run must exit 0, print nothing, leave no stray file and stay within
# the judge's hostile bounds; what it writes is not compared. In the plain build every program
# also runs all of DIR under the judge's address-space limit. The validator must reject every
# file of DIR for each deliverable. In the sanitizer build the PROGRAMs do not run the files
# DIR/NAME.in that SANITIZE_SKIPS names, on which the sanitizers slow them past the bounds.
function(add_hostile task dir)
  cmake_parse_arguments(ARG "" "" "SANITIZE_SKIPS" ${ARGN})
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.in)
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
    if(NOT SANITIZE AND inputs)
      set(test ${program}:${dir}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib)
      add_test(NAME ${test}
               COMMAND judge run --hostile --as-limit ${JUDGE_ADDRESS_SPACE_MIB}
                       $<TARGET_FILE:${program}> ${task} ${inputs})
      set_tests_properties(${test} PROPERTIES LABELS limits)
    endif()
    add_validation(${program} ${dir} --reject ${inputs})
  endforeach()
endfunction()

# add_generated_run(PROGRAM NAME GENERATOR PROFILE [EXPECT FILE] [LABEL LABEL]
#                   [STACK_LIMIT_KIB SOFT[:HARD]] [AS_LIMIT_MIB N]): PROGRAM on the input
# `GENERATOR PROFILE 1` prints, made at test time, compared with EXPECT (a path in the task's
# folder) when given and otherwise only checked to be clean within the hostile bounds. The
# label is `limits` under an address-space limit, else `large` with EXPECT and `hostile` without.
function(add_generated_run program name generator profile)
  cmake_parse_arguments(ARG "" "EXPECT;LABEL;STACK_LIMIT_KIB;AS_LIMIT_MIB" "" ${ARGN})
  get_filename_component(task ${CMAKE_CURRENT_SOURCE_DIR} NAME)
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

# add_stress(NAME TASK GENERATOR PROFILE FIRST LAST PROGRAM...): the programs must write the same
# bytes for the inputs that GENERATOR PROFILE SEED prints, for every seed from FIRST to LAST.
# STRESS_SEEDS=N in the environment runs N seeds from FIRST instead.
function(add_stress name task generator profile first last)
  set(programs)
  foreach(program IN LISTS ARGN)
    list(APPEND programs $<TARGET_FILE:${program}>)
    set_property(GLOBAL APPEND PROPERTY TRY_ROWS_${program} "stress\t$<TARGET_FILE:${generator}>\t${profile}")
  endforeach()
  add_test(NAME stress:${name}
           COMMAND judge stress ${task} ${first} ${last} $<TARGET_FILE:${generator}> ${profile}
                   ${programs})
  set_tests_properties(stress:${name} PROPERTIES LABELS stress)
endfunction()

# add_bench(TASK GENERATOR PROFILE FLOOR PROGRAM... [UNITS N UNIT WORD] [RUNS N]): one benchmark
# row per program on the input GENERATOR PROFILE 1 prints, timed beside the FLOOR program. With
# UNITS, the row also gives the nanoseconds per unit of work above the floor (N units in the
# input). RUNS caps the number of runs of a row whose program takes minutes. In the plain build
# each deliverable among the PROGRAMs also runs once on the input under the judge's
# address-space limit, where it must run cleanly.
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
  get_property(deliverables GLOBAL PROPERTY PROGRAMS)
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY TRY_ROWS_${program} "bench\t$<TARGET_FILE:${generator}>\t${profile}")
    set_property(GLOBAL APPEND PROPERTY BENCH_ROWS
      "${task}\t$<TARGET_FILE:${generator}>\t${profile}\t$<TARGET_FILE:${floor}>\t${ARG_UNITS}\t${ARG_UNIT}\t$<TARGET_FILE:${program}>\t${ARG_RUNS}")
    if(NOT SANITIZE AND program IN_LIST deliverables AND NOT TEST ${program}:bench/${profile}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib)
      add_generated_run(${program} bench/${profile}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib ${generator} ${profile}
                        AS_LIMIT_MIB ${JUDGE_ADDRESS_SPACE_MIB})
    endif()
  endforeach()
endfunction()

# The toolchains of the judges, each a compiler with its flags, tried on a tiny program that
# uses the standard library. A toolchain is taken when it builds and links it; OUT is set to
# TRUE or FALSE. A success is remembered in the cache; a failure is tried again at the next
# configure, in case the toolchain was installed since.
function(toolchain_links out compiler flags)
  string(MAKE_C_IDENTIFIER "TOOLCHAIN_LINKS_${compiler}_${flags}" known)
  if(${known})
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  set(probe_dir ${CMAKE_BINARY_DIR}/toolchain-probe)
  file(WRITE ${probe_dir}/probe.cpp
       "#include <set>\nint main() { return static_cast<int>(std::set<int>{1}.size()) - 1; }\n")
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  execute_process(COMMAND ${compiler} -std=c++17 ${flag_list} probe.cpp -o probe
                  WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${known} TRUE CACHE INTERNAL "")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets name, compiler, flags and run in the caller from a leg of submit_legs.
macro(leg_fields leg)
  string(REPLACE "|" ";" fields "${leg}")
  list(GET fields 0 name)
  list(GET fields 1 compiler)
  list(GET fields 2 flags)
  list(GET fields 3 run)
endmacro()

# The legs of the single files' tests, each "NAME|COMPILER|FLAGS|RUN" where RUN says how its
# binaries run: native, wine, or build (built, not run). g++ and clang++ are the usual judges;
# libc++ and m32 the other standard library and the 32-bit target; mingw64 and mingw32 the
# compilers of the Windows-hosted judges. The mingw64 binaries run under wine; the mingw32 ones
# are built only, as Debian's 64-bit wine runs no 32-bit program. A leg is registered only where
# its toolchain is found and links.
function(submit_legs out)
  find_program(GXX_FOR_SUBMIT g++)
  find_program(CLANGXX_FOR_SUBMIT clang++)
  find_program(MINGW64_FOR_SUBMIT x86_64-w64-mingw32-g++)
  find_program(MINGW32_FOR_SUBMIT i686-w64-mingw32-g++)
  find_program(WINE_FOR_SUBMIT wine)
  set(wine_run build)
  if(WINE_FOR_SUBMIT)
    set(wine_run wine)
  endif()
  set(legs)
  foreach(leg IN ITEMS "g++|${GXX_FOR_SUBMIT}||native" "clang++|${CLANGXX_FOR_SUBMIT}||native"
                       "libc++|${CLANGXX_FOR_SUBMIT}|-stdlib=libc++|native"
                       "m32|${GXX_FOR_SUBMIT}|-m32|native"
                       "mingw64|${MINGW64_FOR_SUBMIT}|-static|${wine_run}"
                       "mingw32|${MINGW32_FOR_SUBMIT}|-static|build")
    leg_fields("${leg}")
    if(NOT compiler)
      continue()
    endif()
    if(flags)
      toolchain_links(links ${compiler} "${flags}")
      if(NOT links)
        message(STATUS "Single-file tests: no ${name} leg (${compiler} ${flags} does not link)")
        continue()
      endif()
    endif()
    list(APPEND legs "${leg}")
  endforeach()
  set(${out} "${legs}" PARENT_SCOPE)
endfunction()

# The wine runs share one prefix in the build directory and one server, kept running from the
# first run to the last (a run then takes some 0.2 s instead of seconds); its first start also
# makes the prefix. Sets WINE_PREFIX in the caller.
function(add_wine_fixture)
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix PARENT_SCOPE)
  find_program(WINESERVER_FOR_SUBMIT wineserver)
  if(NOT WINE_FOR_SUBMIT OR NOT WINESERVER_FOR_SUBMIT)
    return()
  endif()
  set(prefix ${CMAKE_BINARY_DIR}/wine-prefix)
  # The server exits a minute after its last client, should the stop below never run; one left
  # from an earlier run is taken as it is.
  string(CONCAT start [[mkdir -p "$WINEPREFIX" && ("$0" -p60 </dev/null >/dev/null 2>&1 || :) ]]
                      [[&& WINEDEBUG=-all "$1" cmd /c exit </dev/null >/dev/null 2>&1]])
  add_test(NAME submit:wine-start
           COMMAND sh -c ${start} ${WINESERVER_FOR_SUBMIT} ${WINE_FOR_SUBMIT})
  add_test(NAME submit:wine-stop COMMAND ${WINESERVER_FOR_SUBMIT} -k)
  set_tests_properties(submit:wine-start PROPERTIES FIXTURES_SETUP wine
                       ENVIRONMENT WINEPREFIX=${prefix} LABELS "submit;submit-mingw64")
  set_tests_properties(submit:wine-stop PROPERTIES FIXTURES_CLEANUP wine
                       ENVIRONMENT WINEPREFIX=${prefix} LABELS "submit;submit-mingw64")
endfunction()

# The tests of a program handed to a strict judge, for every deliverable, on the cases of its
# default-labelled groups: run under a seccomp filter that kills a process calling exec, and
# started through the dynamic loader; and, in the plain build, its one-file form (submit/)
# compiled alone in an empty directory by each leg of submit_legs exactly as a judge would, then
# run on the same cases and on the generated inputs whose output is known (tree's paths and
# star), those of a native leg under a 2 MiB soft stack limit. Under wine, the PE's default stack.
# g++ and g++ -m32 also compile every file at -O0 to an object that must hold no data object in
# .text. The tests are labelled submit and submit-LEG. Called once, after every task has declared
# its programs.
function(add_judge_ready_tests)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  get_property(submit_targets GLOBAL PROPERTY SUBMIT_TARGETS)
  add_custom_target(submit)
  add_dependencies(submit ${submit_targets})
  file(GLOB loader /lib64/ld-linux-x86-64.so.2 /lib/ld-linux-aarch64.so.1)
  set(legs)
  if(NOT SANITIZE)
    submit_legs(legs)
    add_wine_fixture()
  endif()
  find_program(OBJDUMP_FOR_SUBMIT NAMES objdump)
  # The stack layer itself on each leg that runs: 200 MiB of recursion, and the control.
  foreach(leg IN LISTS legs)
    leg_fields("${leg}")
    if(run STREQUAL build)
      continue()
    endif()
    set(under_wine)
    if(run STREQUAL "wine")
      set(under_wine --wine ${WINE_FOR_SUBMIT})
    endif()
    add_test(NAME submit:${name}:stack-layer
             COMMAND bash ${PROJECT_SOURCE_DIR}/platform/stack_leg_test.sh ${under_wine}
                     ${compiler} "${flags}" ${PROJECT_SOURCE_DIR}/platform/deep_recursion.cpp)
    set_tests_properties(submit:${name}:stack-layer PROPERTIES LABELS "submit;submit-${name};stack")
    if(run STREQUAL "wine")
      set_tests_properties(submit:${name}:stack-layer PROPERTIES FIXTURES_REQUIRED wine
                           ENVIRONMENT WINEPREFIX=${WINE_PREFIX})
    endif()
  endforeach()
  foreach(program IN LISTS programs)
    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
    set(inputs)
    foreach(dir IN LISTS case_dirs)
      file(GLOB dir_inputs CONFIGURE_DEPENDS ${dir}/*.in)
      list(APPEND inputs ${dir_inputs})
    endforeach()
    if(NOT inputs)
      message(FATAL_ERROR "${program} has no cases")
    endif()
    add_test(NAME ${program}:sandbox/exec-forbidden
             COMMAND judge run ${JUDGE_CASE_TIMEOUT} --expect-beside
                     --preload $<TARGET_FILE:forbid_exec> $<TARGET_FILE:${program}> ${task} ${inputs})
    set(sandbox_tests ${program}:sandbox/exec-forbidden)
    if(loader)
      add_test(NAME ${program}:sandbox/through-dynamic-loader
               COMMAND judge run ${JUDGE_CASE_TIMEOUT} --expect-beside --loader ${loader}
                       $<TARGET_FILE:${program}> ${task} ${inputs})
      list(APPEND sandbox_tests ${program}:sandbox/through-dynamic-loader)
    endif()
    set_tests_properties(${sandbox_tests} PROPERTIES LABELS sandbox)
    get_property(generated GLOBAL PROPERTY GENERATED_CASES_${program})
    list(REMOVE_DUPLICATES generated)
    set(file ${CMAKE_BINARY_DIR}/submit/${program}.cpp)
    foreach(leg IN LISTS legs)
      leg_fields("${leg}")
      set(script bash ${PROJECT_SOURCE_DIR}/cmake/submit_test.sh "--flags=${flags}")
      set(stack)
      if(run STREQUAL wine)
        list(APPEND script --wine ${WINE_FOR_SUBMIT})
      elseif(run STREQUAL build)
        list(APPEND script --build-only)
      else()
        set(stack --stack-limit 2048)
      endif()
      # One compile for the cases and the generated inputs: the compile is most of the time.
      set(runs --expect-beside PROGRAM ${task} ${inputs})
      foreach(case IN LISTS generated)
        if(run STREQUAL build)
          break()
        endif()
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 generator)
        list(GET case 1 profile)
        list(GET case 2 expected)
        list(APPEND runs --and --expect ${expected} ${stack}
                    --generate $<TARGET_FILE:${generator}> ${profile} 1 PROGRAM ${task})
      endforeach()
      add_test(NAME submit:${name}:${program}
               COMMAND ${script} ${compiler} ${file} $<TARGET_FILE:judge> ${runs})
      set(tests submit:${name}:${program})
      if(OBJDUMP_FOR_SUBMIT AND name MATCHES "^(g\\+\\+|m32)$")
        separate_arguments(flag_list UNIX_COMMAND "${flags}")
        add_test(NAME submit:${name}:${program}/no-data-in-text-at-O0
                 COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/section_test.sh ${OBJDUMP_FOR_SUBMIT}
                         ${compiler} ${file} ${flag_list})
        list(APPEND tests submit:${name}:${program}/no-data-in-text-at-O0)
      endif()
      set_tests_properties(${tests} PROPERTIES LABELS "submit;submit-${name}")
      if(run STREQUAL wine)
        set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine
                             ENVIRONMENT WINEPREFIX=${WINE_PREFIX})
      endif()
    endforeach()
  endforeach()
  write_try_manifests()
endfunction()

# try/PROGRAM.tsv for every deliverable, read by `judge try` and by the checker: the task, the
# paths of the program, the checker and the validator, the source root, the case folders
# (CASE_DIRS_PROGRAM) and the generator and profile of each stress run and bench input that
# PROGRAM takes part in, one tab-separated line each.
function(write_try_manifests)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  foreach(program IN LISTS programs)
    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
    get_property(rows GLOBAL PROPERTY TRY_ROWS_${program})
    list(REMOVE_DUPLICATES rows)
    set(lines "task\t${task}" "program\t$<TARGET_FILE:${program}>" "check\t$<TARGET_FILE:check>"
              "validate\t$<TARGET_FILE:validate>" "source\t${PROJECT_SOURCE_DIR}")
    list(APPEND lines "program\tname=${program}\ttask=${task}\tpath=$<TARGET_FILE:${program}>\tsource=${PROJECT_SOURCE_DIR}")
    foreach(dir IN LISTS case_dirs)
      list(APPEND lines "cases\t${dir}")
    endforeach()
    list(APPEND lines ${rows})
    list(JOIN lines "\n" content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/try/${program}.tsv CONTENT "${content}\n")
  endforeach()
endfunction()

# add_scaling(TASK GENERATOR PROFILE FLOOR PROGRAM... LIMIT N UNIT WORD): one line of the scaling
# series per program (`cmake --build build --target scaling`, see bench/README.md): the program
# and FLOOR timed on the input `GENERATOR PROFILE 1 n` prints, for n = 2^10, 2^11, ... up to N
# and at N. The profile's n counts its operations, one WORD each; the series gives the
# nanoseconds per operation above the floor. A validate test checks that the smallest input, at
# n = 2^10, lies in each program's data model (the profile's own size is checked with the other
# generator profiles).
function(add_scaling task generator profile floor)
  cmake_parse_arguments(ARG "" "LIMIT;UNIT" "" ${ARGN})
  if(NOT ARG_LIMIT OR NOT ARG_UNIT)
    message(FATAL_ERROR "add_scaling(${task} ${profile}) needs LIMIT and UNIT")
  endif()
  set_property(GLOBAL APPEND PROPERTY SCALING_TARGETS ${generator} ${floor} ${ARG_UNPARSED_ARGUMENTS})
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY SCALING_ROWS
      "${task}\t$<TARGET_FILE:${generator}>\t${profile}\t$<TARGET_FILE:${floor}>\t$<TARGET_FILE:${program}>\t${ARG_LIMIT}\t${ARG_UNIT}")
    add_test(NAME validate:${program}:scaling-${profile}-1024
             COMMAND sh -c [[input=$(mktemp) && trap 'rm -f "$input"' EXIT &&
                             "$1" "$2" 1 1024 > "$input" && "$0" --accept "$3" "$input"]]
                     $<TARGET_FILE:validate> $<TARGET_FILE:${generator}> ${profile} ${program})
    set_tests_properties(validate:${program}:scaling-${profile}-1024 PROPERTIES LABELS validate)
  endforeach()
endfunction()
