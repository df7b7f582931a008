# The tasks' statements, TASK/statement.md: their tests and their printable pages.
#
# add_statements(): for every task of the deliverables (PROGRAMS, PROGRAM_TASK_<program>), the
# test statements:TASK (label `statements`), which holds the statement to the task's programs
# and cases (cmake/statement_test.sh; it fails with "no statement" where there is none), and
# statements:planted-faults, that script on its own fixture (cmake/statement_test/); and the
# target `statements`, which writes build/statements/TASK.html for every task with pandoc
# (cmake/statement_pages.cmake) after redrawing the pictures the tasks declare
# (add_statement_picture: tree's sample, drawn with graphviz). The tools are looked for when the
# target runs, so installing them needs no reconfigure; the tests need none. Called once, after
# every task has declared its programs, cases and pictures.

# add_statement_picture(SCRIPT CASE PICTURE): the statement of the task being read shows
# PICTURE, a file of its folder, drawn from the input of its case CASE (a path without .in) by
# SCRIPT, a cmake script of its folder run as `cmake -DINPUT=... -DSVG=PICTURE -DWORK=... -P
# SCRIPT` before the pages are written.
function(add_statement_picture script case picture)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT EXISTS ${dir}/${script} OR NOT EXISTS ${dir}/${case}.in)
    message(FATAL_ERROR "add_statement_picture: ${dir} has no ${script} or no ${case}.in")
  endif()
  set_property(GLOBAL APPEND PROPERTY STATEMENT_PICTURE_COMMANDS
               "COMMAND;${CMAKE_COMMAND};-DINPUT=${dir}/${case}.in;-DSVG=${dir}/${picture}"
               "-DWORK=${CMAKE_BINARY_DIR}/statements;-P;${dir}/${script}")
endfunction()

function(add_statements)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  set(tasks)
  foreach(program IN LISTS programs)
    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    list(APPEND tasks ${task})
  endforeach()
  list(REMOVE_DUPLICATES tasks)

  foreach(task IN LISTS tasks)
    set(args)
    foreach(program IN LISTS programs)
      get_property(program_task GLOBAL PROPERTY PROGRAM_TASK_${program})
      if(program_task STREQUAL task)
        get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
        program_limits(${program})
        list(APPEND args --program ${program} $<TARGET_FILE:${program}> ${case_dirs}
                         --limits ${program} ${TIME_MS} ${MEMORY_MIB})
      endif()
    endforeach()
    set(dir ${PROJECT_SOURCE_DIR}/${task})
    add_test(NAME statements:${task}
             COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/statement_test.sh ${dir}/statement.md ${dir}
                     $<TARGET_FILE:judge> ${args})
    set_tests_properties(statements:${task} PROPERTIES LABELS statements)
  endforeach()

  # The statement test itself, on a fixture of road's with one fault planted at a time.
  get_property(road_dirs GLOBAL PROPERTY CASE_DIRS_road_solver)
  add_test(NAME statements:planted-faults
           COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/statement_test/faults_test.sh
                   ${PROJECT_SOURCE_DIR}/cmake/statement_test.sh ${PROJECT_SOURCE_DIR}/road
                   $<TARGET_FILE:judge> $<TARGET_FILE:road_solver> ${road_dirs})
  set_tests_properties(statements:planted-faults PROPERTIES LABELS statements)

  get_property(pictures GLOBAL PROPERTY STATEMENT_PICTURE_COMMANDS)
  add_custom_target(statements
    ${pictures}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} "-DTASKS=${tasks}"
            -DOUTPUT=${CMAKE_BINARY_DIR}/statements -DCSS=${PROJECT_SOURCE_DIR}/cmake/statement.css
            -P ${PROJECT_SOURCE_DIR}/cmake/statement_pages.cmake
    VERBATIM)
endfunction()
