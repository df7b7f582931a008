# The validator's declarations in a task's folder: the check of each program's data model
# (add_checks), the verdict on each generator profile (add_generated_check), and the verdict on a
# folder of cases (add_validation, for the cases' helpers). validate/ builds its table of
# programs from these, so it comes after every task.

# add_checks(SOURCE CHECK PROGRAM...): the function CHECK of SOURCE (the task's validate.cpp, of
# the form validate/checks.h states) is the validator's check of each PROGRAM's data model, and
# the task's table of near misses, validate_cases.tsv, must give its stated lines and columns.
# validate/ builds its table of programs from these declarations: every deliverable needs one.
function(add_checks source check)
  if(TARGET validate)
    message(FATAL_ERROR "add_checks after validate/ has written its table: put validate/ after the tasks")
  endif()
  task_of_folder(task)
  foreach(program IN LISTS ARGN)
    is_deliverable(deliverable ${program})
    get_property(checked GLOBAL PROPERTY PROGRAM_CHECK_${program} SET)
    if(NOT deliverable OR checked)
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
  task_of_folder(task)
  require_deliverables(add_generated_check ${ARGN})
  set(test validate:${task}:gen-${profile}:${mode})
  add_test(NAME ${test}
           COMMAND sh ${PROJECT_SOURCE_DIR}/validate/generated.sh $<TARGET_FILE:validate>
                   $<TARGET_FILE:${generator}> ${profile} 1 3 ${mode} ${ARGN})
  set_tests_properties(${test} PROPERTIES LABELS validate)
endfunction()

# The validator's verdict on all of DIR's inputs for PROGRAM: --accept (inside its data model)
# or --reject (outside). Only deliverables have a data model; a tool variant gets no check.
function(add_validation program dir verdict)
  is_deliverable(deliverable ${program})
  if(ARGN AND deliverable)
    add_test(NAME validate:${program}:${dir} COMMAND validate ${verdict} ${program} ${ARGN})
    set_tests_properties(validate:${program}:${dir} PROPERTIES LABELS validate)
  endif()
endfunction()
