# The tasks' statements, TASK/statement.md: their tests and their printable pages.
#
# add_statements(): for every task of the deliverables (PROGRAMS, PROGRAM_TASK_<program>), the
# test statements:TASK (label `statements`), which holds the statement to the task's programs
# and cases (cmake/statement_test.sh; it fails with "no statement" where there is none), and
# statements:planted-faults, that script on its own fixture (cmake/statement_test/); and the
# target `statements`, which writes build/statements/TASK.html for every task with pandoc
# (cmake/statement_pages.cmake) after redrawing tree's sample picture, tree/sample-tree.svg,
# from the sample's input with graphviz (tree/sample_tree.cmake). Both tools are looked for when
# the target runs, so installing them needs no reconfigure; the tests need neither. Called once,
# after every task has declared its programs and cases.

# The case whose tree tree/statement.md shows.
set(STATEMENT_TREE_SAMPLE tests/all/05-star-best-pair-avoids-centre)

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
        list(APPEND args --program ${program} $<TARGET_FILE:${program}> ${case_dirs})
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

  set(tree ${PROJECT_SOURCE_DIR}/tree)
  add_custom_target(statements
    COMMAND ${CMAKE_COMMAND} -DINPUT=${tree}/${STATEMENT_TREE_SAMPLE}.in
            -DSVG=${tree}/sample-tree.svg -DWORK=${CMAKE_BINARY_DIR}/statements
            -P ${tree}/sample_tree.cmake
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} "-DTASKS=${tasks}"
            -DOUTPUT=${CMAKE_BINARY_DIR}/statements -DCSS=${PROJECT_SOURCE_DIR}/cmake/statement.css
            -P ${PROJECT_SOURCE_DIR}/cmake/statement_pages.cmake
    VERBATIM)
endfunction()
