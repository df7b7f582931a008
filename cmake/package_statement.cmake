# The statement of each program's problem package, for contestants.
#
# package_statement(PROGRAM OUT TIME_MS MEMORY_MIB OUTPUTS_VAR): custom commands that write, for
# PROGRAM, the statement a contestant reads: its task's statement (TASK/statement.md) cut down to
# PROGRAM (cmake/contestant_statement.sh: PROGRAM's row of the limits table, the time limit
# TIME_MS in milliseconds of CPU time and the memory limit MEMORY_MIB in MiB, the samples of
# PROGRAM's case folders, no setter's text), kept as OUT/statements/.md/english/problem.md, and
# from it (cmake/package_statement_files.cmake):
#   - OUT/statements/english/problem.tex, a LaTeX fragment (no preamble) by pandoc;
#   - OUT/statements/.html/english/problem.html, a self-contained page as the `statements` target
#     writes them (MathML, cmake/statement.css and the pictures written in);
#   - OUT/statements/.pdf/english/problem.pdf, that page printed by headless Chromium, which
#     renders its MathML.
# OUTPUTS_VAR is set to the three paths. pandoc and Chromium (on PATH, or the setting CHROMIUM)
# are looked for when the commands run, so installing them needs no reconfigure.
#
# add_package_statements(): the target `package_statements`, not in ALL, which writes them for
# every deliverable P under packages/parts/P/ of the build, with P's limits (add_limits), and
# keeps their paths in the global property PACKAGE_STATEMENT_FILES_P for the packages; and the tests statements:contestant:P (label `statements`), which hold each cut to
# its form without pandoc or Chromium (cmake/contestant_statement_test.sh). Called once, after
# every task has declared its programs and cases.

set(CHROMIUM "" CACHE FILEPATH
    "Chromium or Chrome, to print the package statements to PDF (empty: chromium on PATH)")

function(package_statement program out time_ms memory_mib outputs_var)
  get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
  if(NOT task)
    message(FATAL_ERROR "package_statement: ${program} is not a program add_program declared")
  endif()
  get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
  set(dir ${PROJECT_SOURCE_DIR}/${task})
  set(markdown ${out}/statements/.md/english/problem.md)
  set(tex ${out}/statements/english/problem.tex)
  set(html ${out}/statements/.html/english/problem.html)
  set(pdf ${out}/statements/.pdf/english/problem.pdf)
  file(GLOB pictures ${dir}/*.svg)
  add_custom_command(
    OUTPUT ${markdown} ${tex} ${html} ${pdf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/statements/.md/english
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/contestant_statement.sh ${program} ${dir}/statement.md
            ${time_ms} ${memory_mib} ${markdown} ${case_dirs}
    COMMAND ${CMAKE_COMMAND} -DMARKDOWN=${markdown} -DTASK_DIR=${dir} -DTEX=${tex} -DHTML=${html}
            -DPDF=${pdf} -DCSS=${PROJECT_SOURCE_DIR}/cmake/statement.css -DCHROMIUM=${CHROMIUM}
            -P ${PROJECT_SOURCE_DIR}/cmake/package_statement_files.cmake
    DEPENDS ${dir}/statement.md ${pictures} ${PROJECT_SOURCE_DIR}/cmake/contestant_statement.sh
            ${PROJECT_SOURCE_DIR}/cmake/package_statement_files.cmake
            ${PROJECT_SOURCE_DIR}/cmake/pandoc_embed.cmake
            ${PROJECT_SOURCE_DIR}/cmake/statement.css
    COMMENT "Writing the package statement of ${program}"
    VERBATIM)
  set(${outputs_var} ${tex} ${html} ${pdf} PARENT_SCOPE)
endfunction()

function(add_package_statements)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  set(all)
  foreach(program IN LISTS programs)
    program_limits(${program})
    package_statement(${program} ${CMAKE_BINARY_DIR}/packages/parts/${program} ${TIME_MS}
                      ${MEMORY_MIB} outputs)
    set_property(GLOBAL PROPERTY PACKAGE_STATEMENT_FILES_${program} ${outputs})
    list(APPEND all ${outputs})

    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
    set(others)
    foreach(other IN LISTS programs)
      get_property(other_task GLOBAL PROPERTY PROGRAM_TASK_${other})
      if(other_task STREQUAL task AND NOT other STREQUAL program)
        list(APPEND others ${other})
      endif()
    endforeach()
    list(JOIN others " " others)
    add_test(NAME statements:contestant:${program}
             COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/contestant_statement_test.sh
                     ${PROJECT_SOURCE_DIR}/cmake/contestant_statement.sh
                     ${PROJECT_SOURCE_DIR}/${task}/statement.md ${program} "${others}"
                     ${TIME_MS} ${MEMORY_MIB} ${case_dirs})
    set_tests_properties(statements:contestant:${program} PROPERTIES LABELS statements)
  endforeach()
  add_custom_target(package_statements DEPENDS ${all})
endfunction()
