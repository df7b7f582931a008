# The tests of every deliverable as a strict judge would take it: in a sandbox, through the
# dynamic loader, and as its one-file form (cmake/submit.cmake) built by each judge's toolchain.
# add_judge_ready_tests() is called once, after every task has declared its programs.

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

# Whether WINE runs a 32-bit Windows program built by COMPILER (Debian's wine runs one only with
# wine32:i386 installed): a tiny one is run in the tests' prefix, which the first run makes. OUT
# is set to TRUE or FALSE; a success is remembered in the cache, a failure tried again at the
# next configure.
function(wine_runs_32_bit out compiler wine)
  if(WINE_RUNS_32_BIT)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  set(probe_dir ${CMAKE_BINARY_DIR}/toolchain-probe)
  file(WRITE ${probe_dir}/probe32.cpp "#include <cstdio>\nint main() { std::puts(\"32\"); }\n")
  execute_process(COMMAND ${compiler} -std=c++17 -static probe32.cpp -o probe32.exe
                  WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(said "")
  if(status EQUAL 0)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/wine-prefix)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
                            WINEDEBUG=-all ${wine} probe32.exe
                    WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE status OUTPUT_VARIABLE said
                    ERROR_QUIET TIMEOUT 300)
  endif()
  if(status EQUAL 0 AND said MATCHES "^32")
    set(WINE_RUNS_32_BIT TRUE CACHE INTERNAL "")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The legs of the single files' tests, each "NAME|COMPILER|FLAGS|RUN" where RUN says how its
# binaries run: native, wine, or build (built, not run). g++ and clang++ are the usual judges;
# libc++ and m32 the other standard library and the 32-bit target; mingw64 and mingw32 the
# compilers of the Windows-hosted judges. The mingw64 binaries run under wine; the mingw32 ones
# too where wine runs 32-bit programs (wine32), else they are built only. A leg is registered
# only where its toolchain is found and links.
function(submit_legs out)
  find_program(GXX_FOR_SUBMIT g++)
  find_program(CLANGXX_FOR_SUBMIT clang++)
  find_program(MINGW64_FOR_SUBMIT x86_64-w64-mingw32-g++)
  find_program(MINGW32_FOR_SUBMIT i686-w64-mingw32-g++)
  find_program(WINE_FOR_SUBMIT wine)
  set(wine_run build)
  set(wine32_run build)
  if(WINE_FOR_SUBMIT)
    set(wine_run wine)
    if(MINGW32_FOR_SUBMIT)
      wine_runs_32_bit(runs_32_bit ${MINGW32_FOR_SUBMIT} ${WINE_FOR_SUBMIT})
      if(runs_32_bit)
        set(wine32_run wine)
      else()
        message(STATUS "Single-file tests: the mingw32 leg is built only (${WINE_FOR_SUBMIT} runs "
                       "no 32-bit program: wine32, or a prefix made before it, in wine-prefix/)")
      endif()
    endif()
  endif()
  set(legs)
  foreach(leg IN ITEMS "g++|${GXX_FOR_SUBMIT}||native" "clang++|${CLANGXX_FOR_SUBMIT}||native"
                       "libc++|${CLANGXX_FOR_SUBMIT}|-stdlib=libc++|native"
                       "m32|${GXX_FOR_SUBMIT}|-m32|native"
                       "mingw64|${MINGW64_FOR_SUBMIT}|-static|${wine_run}"
                       "mingw32|${MINGW32_FOR_SUBMIT}|-static|${wine32_run}")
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
# makes the prefix (the configure probe may have made it already). Sets WINE_PREFIX in the caller.
function(add_wine_fixture)
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix PARENT_SCOPE)
  find_program(WINESERVER_FOR_SUBMIT wineserver)
  if(NOT WINE_FOR_SUBMIT OR NOT WINESERVER_FOR_SUBMIT)
    return()
  endif()
  set(prefix ${CMAKE_BINARY_DIR}/wine-prefix)
  # The server has no timeout (-p): it lives until the stop below, however long the runs of other
  # tests keep wine idle. Otherwise, once it has gone, each wine run starts a server of its own,
  # and Debian's wineserver (which passes -p0) shuts that one down as soon as its last program has
  # ended, so the next run, a case later, meets a server that is shutting down or none at all.
  # A server left on this prefix by the configure probe or by a run whose stop never ran is
  # stopped first, so that the one the tests share is this one.
  string(CONCAT start [[mkdir -p "$WINEPREFIX" && ("$0" -k </dev/null >/dev/null 2>&1 || :) ]]
                      [[&& ("$0" -w </dev/null >/dev/null 2>&1 || :) ]]
                      [[&& "$0" -p </dev/null >/dev/null 2>&1 ]]
                      [[&& WINEDEBUG=-all "$1" cmd /c exit </dev/null >/dev/null 2>&1]])
  add_test(NAME submit:wine-start
           COMMAND sh -c ${start} ${WINESERVER_FOR_SUBMIT} ${WINE_FOR_SUBMIT})
  add_test(NAME submit:wine-stop COMMAND ${WINESERVER_FOR_SUBMIT} -k)
  set_tests_properties(submit:wine-start PROPERTIES FIXTURES_SETUP wine
                       ENVIRONMENT WINEPREFIX=${prefix}
                       LABELS "submit;submit-mingw64;submit-mingw32")
  set_tests_properties(submit:wine-stop PROPERTIES FIXTURES_CLEANUP wine
                       ENVIRONMENT WINEPREFIX=${prefix}
                       LABELS "submit;submit-mingw64;submit-mingw32")
endfunction()

# add_leg_test(NAME SOURCE LEG... [INCLUDE DIR...]): a test program of the task in the current
# folder, SOURCE, built (with the DIRs on the include path) and run by each of the named legs of
# the single files' tests that runs its binaries (cmake/leg_test.sh), as the test
# submit:LEG:NAME; for a question of one target, such as the stack a 32-bit Windows program is
# entered on, or code that only that target compiles.
function(add_leg_test name source)
  cmake_parse_arguments(ARG "" "" "INCLUDE" ${ARGN})
  string(REPLACE ";" "," legs "${ARG_UNPARSED_ARGUMENTS}")
  string(REPLACE ";" "," includes "${ARG_INCLUDE}")
  set_property(GLOBAL APPEND PROPERTY LEG_TESTS
               "${name}|${CMAKE_CURRENT_SOURCE_DIR}/${source}|${legs}|${includes}")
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
    set(wine_tests submit:${name}:stack-layer)
    get_property(leg_tests GLOBAL PROPERTY LEG_TESTS)
    foreach(leg_test IN LISTS leg_tests)
      string(REPLACE "|" ";" leg_test "${leg_test}")
      list(GET leg_test 0 test_name)
      list(GET leg_test 1 test_source)
      list(GET leg_test 2 test_legs)
      list(GET leg_test 3 test_includes)
      string(REPLACE "," ";" test_legs "${test_legs}")
      string(REPLACE "," ";" test_includes "${test_includes}")
      if(NOT name IN_LIST test_legs)
        continue()
      endif()
      add_test(NAME submit:${name}:${test_name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/leg_test.sh ${under_wine}
                       ${compiler} "${flags}" ${test_source} ${test_includes})
      set_tests_properties(submit:${name}:${test_name} PROPERTIES LABELS "submit;submit-${name}")
      list(APPEND wine_tests submit:${name}:${test_name})
    endforeach()
    if(run STREQUAL "wine")
      set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine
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
endfunction()
