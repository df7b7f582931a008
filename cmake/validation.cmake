# The validator's declarations in a task's folder: the data model of each program
# (add_data_model), the verdict on each generator profile (add_generated_check) and on the
# smallest input of a scaling series (add_scaling_check), and the verdict on a folder of cases
# (add_validation, for the cases' helpers). validate/ builds its table of programs from these, so
# it comes after every task.

# add_data_model(SOURCE MODEL PROGRAM...): the function MODEL of SOURCE (the task's validate.cpp,
# of the form validate/model.h states) is the data model of each PROGRAM; a task declares one
# line per distinct model. The task's table of near misses, validate_cases.tsv, must give its
# stated lines and columns. validate/ builds its table of programs from these declarations:
# every deliverable needs one.
function(add_data_model source model)
  if(TARGET validate)
    message(FATAL_ERROR
            "add_data_model after validate/ has written its table: put validate/ after the tasks")
  endif()
  if(NOT ARGN)
    message(FATAL_ERROR "add_data_model(${model}) names no program")
  endif()
  get_property(models GLOBAL PROPERTY MODEL_FUNCTIONS)
  if(model IN_LIST models)
    message(FATAL_ERROR "add_data_model: the model ${model} is declared already")
  endif()
  foreach(program IN LISTS ARGN)
    is_deliverable(deliverable ${program})
    get_property(modelled GLOBAL PROPERTY PROGRAM_MODEL_${program} SET)
    if(NOT deliverable OR modelled)
      message(FATAL_ERROR
              "add_data_model: ${program} is not a program of add_program, or has a model")
    endif()
    set_property(GLOBAL PROPERTY PROGRAM_MODEL_${program} ${model})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MODEL_FUNCTIONS ${model})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  get_property(sources GLOBAL PROPERTY MODEL_SOURCES)
  if(NOT source IN_LIST sources)
    set_property(GLOBAL APPEND PROPERTY MODEL_SOURCES ${source})
  endif()
  add_near_misses_test()
endfunction()

# The test of the task's table of near misses, once for all of the task's models.
function(add_near_misses_test)
  task_of_folder(task)
  set(test validate:${task}:near-misses)
  if(TEST ${test})
    return()
  endif()
  set(table ${CMAKE_CURRENT_SOURCE_DIR}/validate_cases.tsv)
  if(NOT EXISTS ${table})
    message(FATAL_ERROR "add_data_model: ${task} has no validate_cases.tsv")
  endif()
  add_test(NAME ${test} COMMAND validate --table ${table})
  set_tests_properties(${test} PROPERTIES LABELS validate)
endfunction()

# add_generated_check(GENERATOR PROFILE accept|reject PROGRAM...): the inputs GENERATOR PROFILE
# prints for seeds 1 to 3 are inside (accept) or outside (reject) the data model of every
# PROGRAM. A profile checked with reject leaves the model by chance draws, which seeds 1 to 3
# all make (not every seed does). The package tests take the profiles of each PROGRAM
# (GENERATED_CHECK_PROFILES_PROGRAM) to hold its package's generator and validator to the tools.
function(add_generated_check generator profile mode)
  task_of_folder(task)
  require_deliverables(add_generated_check ${ARGN})
  foreach(program IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY GENERATED_CHECK_PROFILES_${program} ${profile})
  endforeach()
  set(test validate:${task}:gen-${profile}:${mode})
  add_test(NAME ${test}
           COMMAND sh ${PROJECT_SOURCE_DIR}/validate/generated.sh $<TARGET_FILE:validate>
                   $<TARGET_FILE:${generator}> ${profile} 1 3 ${mode} ${ARGN})
  set_tests_properties(${test} PROPERTIES LABELS validate)
endfunction()

# add_scaling_check(GENERATOR PROFILE N PROGRAM): the input `GENERATOR PROFILE 1 N` prints, a
# size of the scaling series of add_scaling (cmake/bench.cmake), is inside PROGRAM's data model.
function(add_scaling_check generator profile size program)
  set(test validate:${program}:scaling-${profile}-${size})
  add_test(NAME ${test}
           COMMAND sh -c [[input=$(mktemp) && trap 'rm -f "$input"' EXIT &&
                           "$1" "$2" 1 "$3" > "$input" && "$0" --accept "$4" "$input"]]
                   $<TARGET_FILE:validate> $<TARGET_FILE:${generator}> ${profile} ${size}
                   ${program})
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
