# The problem packages: every deliverable as a Polygon package that contest systems import
# (`cmake --build build --target packages`, README's "Running a task in a contest").
#
# add_packages(): for every deliverable P, build/packages/NAME/ and build/packages/NAME.zip, NAME
# being P with dashes (a package's short name takes no underscore). Its parts come from
# add_package_sources (cmake/package_sources.cmake: the checker, validator and generator as files
# a judge compiles alone) and add_package_statements (cmake/package_statement.cmake: the
# contestant's statement as LaTeX, HTML and PDF), both called before; `judge package` writes the
# rest from build/packages/manifests/P.tsv (judge/package.cpp): the tests, the jury's answers,
# the solutions' tags as their runs earn them, problem.xml. The solutions are P's one file
# (main), every other deliverable of P's task and the brute solvers P is stressed against, each
# as one file. The statements need pandoc and Chromium, so the target and the replay tests
# (cmake/package_replay.py on each zip, label packages) are there only where both are found, and
# not in the sanitizer build, whose slow runs would measure the tags wrong. Called once, after
# every task has declared itself.

# The one-file form of the brute solver TOOL, for a package: its variant's definitions at the
# top and the platform layer written in where it includes it (cmake/submit.cmake). Sets OUT.
function(brute_single_file tool out)
  get_property(source GLOBAL PROPERTY TOOL_SOURCE_${tool})
  get_property(defines GLOBAL PROPERTY TOOL_DEFINES_${tool})
  set(file ${CMAKE_BINARY_DIR}/packages/solutions/${tool}.cpp)
  get_property(written GLOBAL PROPERTY PACKAGE_BRUTE_WRITTEN_${tool})
  if(NOT written)
    add_custom_command(
      OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tool} -DSOURCE=${source}
              -DPLATFORM=${PROJECT_SOURCE_DIR}/platform/main_stack.h -DPLATFORM_OPTIONAL=ON
              -DOUTPUT=${file} "-DDEFINES=${defines}" -P ${PROJECT_SOURCE_DIR}/cmake/submit.cmake
      DEPENDS ${source} ${PROJECT_SOURCE_DIR}/platform/main_stack.h
              ${PROJECT_SOURCE_DIR}/cmake/submit.cmake
      COMMENT "Writing packages/solutions/${tool}.cpp"
      VERBATIM)
    set_property(GLOBAL PROPERTY PACKAGE_BRUTE_WRITTEN_${tool} TRUE)
  endif()
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# Writes build/packages/manifests/PROGRAM.tsv and the commands that make its package; sets OUT
# to the zip.
function(add_package program out)
  string(REPLACE "_" "-" name ${program})
  get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
  get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
  get_property(rows GLOBAL PROPERTY TRY_ROWS_${program})
  get_property(generators GLOBAL PROPERTY PACKAGE_GENERATORS_${program})
  get_property(brutes GLOBAL PROPERTY PACKAGE_BRUTES_${program})
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  list(REMOVE_DUPLICATES rows)
  program_limits(${program})
  set(parts ${CMAKE_BINARY_DIR}/packages/parts/${program})
  get_property(sources GLOBAL PROPERTY PACKAGE_SOURCE_FILES_${program})
  get_property(statements GLOBAL PROPERTY PACKAGE_STATEMENT_FILES_${program})

  manifest_record(head package name ${name} program ${program} task ${task}
                  path $<TARGET_FILE:${program}> source ${PROJECT_SOURCE_DIR}
                  time_ms ${TIME_MS} memory_mib ${MEMORY_MIB})
  set(lines "${head}")
  set(inputs)
  foreach(dir IN LISTS case_dirs)
    manifest_record(line cases dir ${dir})
    list(APPEND lines "${line}")
    file(GLOB case_files ${dir}/*.in ${dir}/*.out)
    list(APPEND inputs ${case_files})
  endforeach()
  list(APPEND lines ${rows})
  set(single ${CMAKE_BINARY_DIR}/submit/${program}.cpp)
  foreach(pair IN ITEMS "files/check.cpp|files/check.cpp" "files/check.cpp|check.cpp"
                        "files/validator.cpp|files/validator.cpp" "files/gen.cpp|files/gen.cpp"
                        "statements/english/problem.tex|statements/english/problem.tex"
                        "statements/.html/english/problem.html|statements/.html/english/problem.html"
                        "statements/.pdf/english/problem.pdf|statements/.pdf/english/problem.pdf")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    manifest_record(line file from ${parts}/${from} to ${to})
    list(APPEND lines "${line}")
  endforeach()
  manifest_record(line file from ${single} to solutions/${program}.cpp)
  list(APPEND lines "${line}")

  set(solution_targets)
  set(solution_files ${single})
  foreach(other IN LISTS programs)
    get_property(other_task GLOBAL PROPERTY PROGRAM_TASK_${other})
    if(other_task STREQUAL task AND NOT other STREQUAL program)
      manifest_record(line solution name ${other} path $<TARGET_FILE:${other}>
                      source ${CMAKE_BINARY_DIR}/submit/${other}.cpp)
      list(APPEND lines "${line}")
      list(APPEND solution_targets ${other} submit_${other})
    endif()
  endforeach()
  if(brutes)
    list(REMOVE_DUPLICATES brutes)
  endif()
  foreach(brute IN LISTS brutes)
    brute_single_file(${brute} file)
    manifest_record(line solution name ${brute} path $<TARGET_FILE:${brute}> source ${file})
    list(APPEND lines "${line}")
    list(APPEND solution_targets ${brute})
    list(APPEND solution_files ${file})
  endforeach()
  list(JOIN lines "\n" content)
  set(manifest ${CMAKE_BINARY_DIR}/packages/manifests/${program}.tsv)
  file(GENERATE OUTPUT ${manifest} CONTENT "${content}\n")

  set(folder ${CMAKE_BINARY_DIR}/packages/${name})
  set(zip ${CMAKE_BINARY_DIR}/packages/${name}.zip)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND judge package ${manifest} ${folder}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${folder} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
            problem.xml check.cpp files tests solutions statements
    DEPENDS judge check validate ${program} submit_${program} ${generators} ${solution_targets}
            ${sources} ${statements} ${solution_files} ${inputs} ${manifest}
            ${PROJECT_SOURCE_DIR}/${task}/statement.md
    COMMENT "Writing packages/${name} and packages/${name}.zip"
    VERBATIM)
  set(${out} ${zip} PARENT_SCOPE)
endfunction()

function(add_packages)
  find_program(PACKAGES_PANDOC pandoc)
  find_program(PACKAGES_CHROMIUM NAMES chromium chromium-browser)
  if(SANITIZE)
    return()
  endif()
  if(NOT PACKAGES_PANDOC OR NOT PACKAGES_CHROMIUM)
    message(STATUS "No problem packages: their statements need pandoc and Chromium "
            "(Debian, Ubuntu: sudo apt-get install pandoc chromium)")
    return()
  endif()
  find_program(PACKAGES_PYTHON python3 REQUIRED)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  set(zips)
  foreach(program IN LISTS programs)
    add_package(${program} zip)
    list(APPEND zips ${zip})
  endforeach()
  add_custom_target(packages DEPENDS ${zips})
  # The replay of every package, as a judge uses one: the packages are built first, by a test
  # (a fixture), so that ctest alone runs them.
  add_test(NAME packages:build
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target packages --parallel 4)
  # Alone, four packages at a time: its many timed runs would slow the tests beside it, and be
  # slowed by them.
  set_tests_properties(packages:build PROPERTIES LABELS packages FIXTURES_SETUP packages RUN_SERIAL TRUE)
  # The largest tests of a few packages, whose solutions run them quickly; of all with
  # PACKAGES_REPLAY=all.
  set(replayed_whole jumps_solver repair_d tree_solver)
  foreach(program IN LISTS programs)
    string(REPLACE "_" "-" name ${program})
    set(large)
    if(program IN_LIST replayed_whole)
      set(large --large)
    endif()
    add_test(NAME packages:replay:${name}
             COMMAND ${PACKAGES_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/package_replay.py
                     ${CMAKE_BINARY_DIR}/packages/${name}.zip ${large})
    set_tests_properties(packages:replay:${name} PROPERTIES LABELS packages
                         FIXTURES_REQUIRED packages
                         ENVIRONMENT PACKAGES_REPLAY_CACHE=${CMAKE_BINARY_DIR}/packages/replay-cache)
  endforeach()
  # The replay itself, on one package with one fault planted at a time.
  add_test(NAME packages:replay-planted-faults
           COMMAND ${PACKAGES_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/package_replay_faults.py
                   ${PROJECT_SOURCE_DIR}/cmake/package_replay.py
                   ${CMAKE_BINARY_DIR}/packages/mushrooms-solver.zip)
  set_tests_properties(packages:replay-planted-faults PROPERTIES LABELS packages
                       FIXTURES_REQUIRED packages
                       ENVIRONMENT PACKAGES_REPLAY_CACHE=${CMAKE_BINARY_DIR}/packages/replay-cache)
endfunction()
