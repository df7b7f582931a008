# The three sources of a program's problem package, each of which a judge compiles alone
# (`g++ -std=c++17 -O2 FILE`, standard headers only): the checker, with the program's data model
# and answer rule fixed (check/package_main.cpp), the validator of its data model
# (validate/package_main.cpp) and its task's generator. cmake/package_source.cmake writes each
# from the files the tools are built from.

# package_sources(PROGRAM OUT OUTPUTS_VAR): the custom commands that write OUT/files/check.cpp,
# OUT/files/validator.cpp and OUT/files/gen.cpp for the deliverable PROGRAM, each rewritten when
# a file it is made from changes; OUTPUTS_VAR is set to the three paths. Called after every task
# is declared, when PROGRAM's data model and answer rule are known; a target of the calling
# folder must depend on the outputs.
function(package_sources program out outputs_var)
  require_deliverables(package_sources ${program})
  get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
  get_property(model GLOBAL PROPERTY PROGRAM_MODEL_${program})
  get_property(rule GLOBAL PROPERTY PROGRAM_ANSWER_RULE_${program})
  if(NOT model OR NOT rule)
    message(FATAL_ERROR "package_sources: ${program} has no data model or no answer rule yet: "
                        "call it after the tasks")
  endif()
  set(rule_source ${PROJECT_SOURCE_DIR}/check/tokens.cpp)
  if(NOT rule STREQUAL tokens)
    get_property(rule_source GLOBAL PROPERTY ANSWER_RULE_SOURCE_${rule})
  endif()
  set(task_dir ${PROJECT_SOURCE_DIR}/${task})
  # A task's own headers (repair/tables.h) may be included by its models and rules.
  file(GLOB task_headers CONFIGURE_DEPENDS ${task_dir}/*.h)
  set(model_headers ${PROJECT_SOURCE_DIR}/validate/reader.h ${PROJECT_SOURCE_DIR}/validate/model.h
      ${PROJECT_SOURCE_DIR}/common/blank.h ${task_headers})
  set(check_headers ${model_headers} ${PROJECT_SOURCE_DIR}/check/answer.h
      ${PROJECT_SOURCE_DIR}/check/judging.h ${PROJECT_SOURCE_DIR}/common/checker_exit.h)

  set(files ${out}/files)
  package_source(${files}/check.cpp "${program}'s package checker"
                 PARTS ${task_dir}/validate.cpp ${rule_source}
                       ${PROJECT_SOURCE_DIR}/check/package_main.cpp
                 HEADERS ${check_headers}
                 DEFINES "PACKAGE_PROGRAM=\"${program}\"" PACKAGE_MODEL=${model}
                         PACKAGE_RULE=${rule})
  package_source(${files}/validator.cpp "${program}'s package validator"
                 PARTS ${task_dir}/validate.cpp ${PROJECT_SOURCE_DIR}/validate/package_main.cpp
                 HEADERS ${model_headers}
                 DEFINES PACKAGE_MODEL=${model})
  package_source(${files}/gen.cpp "${task}'s generator"
                 PARTS ${task_dir}/gen.cpp HEADERS ${PROJECT_SOURCE_DIR}/gen/rng.h)
  set(${outputs_var} ${files}/check.cpp ${files}/validator.cpp ${files}/gen.cpp PARENT_SCOPE)
endfunction()

# package_source(OUTPUT WHAT PARTS FILE... HEADERS FILE... [DEFINES NAME=VALUE...]): the command
# that writes OUTPUT by cmake/package_source.cmake.
function(package_source output what)
  cmake_parse_arguments(ARG "" "" "PARTS;HEADERS;DEFINES" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/cmake/package_source.cmake)
  get_filename_component(shown ${output} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DWHAT=${what}" "-DPARTS=${ARG_PARTS}" "-DHEADERS=${ARG_HEADERS}"
            "-DDEFINES=${ARG_DEFINES}" -DOUTPUT=${output} -P ${script}
    DEPENDS ${ARG_PARTS} ${ARG_HEADERS} ${script}
    COMMENT "Writing ${what}, ${shown}"
    VERBATIM)
endfunction()

# Every deliverable's three sources under packages/parts/PROGRAM/ (target package_sources, part
# of the plain build), and their tests, labelled packages: each file compiled alone in an empty
# folder, the checker also with -DCMS, and each program's files held to the tools they come
# from (cmake/package_sources_test.sh). Called once, after every task is declared.
function(add_package_sources)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  # The project's warnings, as errors: a package's file builds as cleanly as the tools.
  get_property(options DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  list(JOIN options " " flags)
  set(all_outputs)
  foreach(program IN LISTS programs)
    set(out ${CMAKE_BINARY_DIR}/packages/parts/${program})
    package_sources(${program} ${out} outputs)
    set_property(GLOBAL PROPERTY PACKAGE_SOURCE_FILES_${program} ${outputs})
    list(APPEND all_outputs ${outputs})
    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    set(arguments)
    get_property(profiles GLOBAL PROPERTY GENERATED_CHECK_PROFILES_${program})
    foreach(profile IN LISTS profiles)
      list(APPEND arguments --profile ${profile})
    endforeach()
    get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
    get_property(hostile_dirs GLOBAL PROPERTY HOSTILE_DIRS_${program})
    foreach(folder IN LISTS case_dirs hostile_dirs)
      file(GLOB folder_inputs CONFIGURE_DEPENDS ${folder}/*.in)
      foreach(input IN LISTS folder_inputs)
        list(APPEND arguments --input ${input})
      endforeach()
    endforeach()
    add_test(NAME packages:${program}
             COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/package_sources_test.sh ${CMAKE_CXX_COMPILER}
                     "${flags} -Werror" ${out}/files ${program} $<TARGET_FILE:check>
                     $<TARGET_FILE:validate> $<TARGET_FILE:${task}_gen> $<TARGET_FILE:judge>
                     ${PROJECT_SOURCE_DIR}/check/cases.tsv ${arguments})
    set_tests_properties(packages:${program} PROPERTIES LABELS packages)
  endforeach()
  add_custom_target(package_sources ALL DEPENDS ${all_outputs})
endfunction()
