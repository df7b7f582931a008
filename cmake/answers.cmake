# The answer rules of the checker (check/): each task says in its own CMakeLists.txt how the
# answers of its programs are judged, and check/CMakeLists.txt writes the checker's table of
# rules from those lines, as validate/ writes its table from the add_data_model lines.

# add_answer_rule(RULE [SOURCE FILE] PROGRAM...): the checker judges each PROGRAM's answers by
# RULE, a function of the form check/answer.h states (answer::Rule) with that name in namespace
# answer. RULE tokens, the jury's tokens whitespace aside, is the checker's own (check/tokens.cpp)
# and takes no SOURCE; any other rule is the task's own, defined in SOURCE, a file of the task's
# folder built into the checker. check/ builds its table from these declarations: every
# deliverable needs one.
function(add_answer_rule rule)
  cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
  if(TARGET check)
    message(FATAL_ERROR
            "add_answer_rule after check/ has written its table: put check/ after the tasks")
  endif()
  if(NOT rule MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "add_answer_rule: ${rule} is not a rule's name (a C++ name in lower case)")
  endif()
  if(rule STREQUAL tokens AND ARG_SOURCE)
    message(FATAL_ERROR "add_answer_rule: the tokens rule is the checker's own and takes no SOURCE")
  endif()
  if(NOT rule STREQUAL tokens)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE})
    if(NOT ARG_SOURCE OR NOT EXISTS ${source})
      message(FATAL_ERROR
              "add_answer_rule: the rule ${rule} needs its SOURCE, a file of ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    get_property(defined GLOBAL PROPERTY ANSWER_RULE_SOURCE_${rule})
    if(defined AND NOT defined STREQUAL source)
      message(FATAL_ERROR "add_answer_rule: the rule ${rule} is already defined in ${defined}")
    endif()
    set_property(GLOBAL PROPERTY ANSWER_RULE_SOURCE_${rule} ${source})
    get_property(sources GLOBAL PROPERTY ANSWER_SOURCES)
    if(NOT source IN_LIST sources)
      set_property(GLOBAL APPEND PROPERTY ANSWER_SOURCES ${source})
    endif()
  endif()
  get_property(rules GLOBAL PROPERTY ANSWER_RULES)
  if(NOT rule IN_LIST rules)
    set_property(GLOBAL APPEND PROPERTY ANSWER_RULES ${rule})
  endif()
  if(NOT ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_answer_rule(${rule}) names no program")
  endif()
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    is_deliverable(deliverable ${program})
    get_property(ruled GLOBAL PROPERTY PROGRAM_ANSWER_RULE_${program} SET)
    if(NOT deliverable OR ruled)
      message(FATAL_ERROR
              "add_answer_rule: ${program} is not a program of add_program, or has a rule")
    endif()
    set_property(GLOBAL PROPERTY PROGRAM_ANSWER_RULE_${program} ${rule})
  endforeach()
endfunction()
