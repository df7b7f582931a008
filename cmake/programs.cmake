# The declarations of a task's folder: its deliverables (add_program; is_deliverable and
# require_deliverables for the other helpers) and the tools of its tests (add_tool). A task's
# folder is named after the task, so every helper of cmake/ takes the task from the folder it is
# called in (task_of_folder).

# Sets OUT to the task of the folder being read.
macro(task_of_folder out)
  get_filename_component(${out} ${CMAKE_CURRENT_SOURCE_DIR} NAME)
endmacro()

# add_program(NAME SOURCE [HEADERS FILE...] [DEFINES D...]): a deliverable, built to bin/NAME,
# with the platform layer on its include path; DEFINES choose the variant of a shared source.
# HEADERS are the program's own headers, in its task's folder, that SOURCE includes: its one-file
# form for a judge, written to submit/NAME.cpp, has each written in, and is rewritten when one
# changes. No header is shared between deliverables of different methods.
function(add_program name source)
  cmake_parse_arguments(ARG "" "" "DEFINES;HEADERS" ${ARGN})
  get_property(declared GLOBAL PROPERTY PROGRAMS)
  if(name IN_LIST declared)
    message(FATAL_ERROR "add_program: ${name} is declared twice")
  endif()
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  task_of_folder(task)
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

# Sets OUT to TRUE when NAME is a deliverable (declared by add_program so far), else FALSE. Only
# deliverables have a data model, an answer rule and a run under the judge's limits.
function(is_deliverable out name)
  get_property(deliverables GLOBAL PROPERTY PROGRAMS)
  if(name IN_LIST deliverables)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Stops the configuration, in the name of CALLER, at the first PROGRAM that is not a deliverable.
function(require_deliverables caller)
  foreach(program IN LISTS ARGN)
    is_deliverable(deliverable ${program})
    if(NOT deliverable)
      message(FATAL_ERROR "${caller}: ${program} is not a program of add_program")
    endif()
  endforeach()
endfunction()

# add_limits(TIME_MS T MEMORY_MIB M PROGRAM...): the limits a judge sets for each PROGRAM, CPU
# time in milliseconds and peak memory in MiB, the ones its task's statement gives under "Limits
# to set" (the statements test holds the two alike). `judge try` takes them as its defaults for
# the program, and its problem package as its limits. Every deliverable needs one.
function(add_limits)
  cmake_parse_arguments(ARG "" "TIME_MS;MEMORY_MIB" "" ${ARGN})
  if(NOT ARG_TIME_MS MATCHES "^[1-9][0-9]*$" OR NOT ARG_MEMORY_MIB MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "add_limits: TIME_MS and MEMORY_MIB take whole numbers above 0")
  endif()
  if(NOT ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_limits names no program")
  endif()
  require_deliverables(add_limits ${ARG_UNPARSED_ARGUMENTS})
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_property(limited GLOBAL PROPERTY PROGRAM_TIME_MS_${program} SET)
    if(limited)
      message(FATAL_ERROR "add_limits: ${program} has its limits already")
    endif()
    set_property(GLOBAL PROPERTY PROGRAM_TIME_MS_${program} ${ARG_TIME_MS})
    set_property(GLOBAL PROPERTY PROGRAM_MEMORY_MIB_${program} ${ARG_MEMORY_MIB})
  endforeach()
endfunction()

# Sets TIME_MS and MEMORY_MIB in the caller to PROGRAM's limits; a deliverable without them stops
# the configuration.
function(program_limits program)
  get_property(time_ms GLOBAL PROPERTY PROGRAM_TIME_MS_${program})
  get_property(memory_mib GLOBAL PROPERTY PROGRAM_MEMORY_MIB_${program})
  if(NOT time_ms)
    message(FATAL_ERROR "${program} has no limits: name it in an add_limits line of its task")
  endif()
  set(TIME_MS ${time_ms} PARENT_SCOPE)
  set(MEMORY_MIB ${memory_mib} PARENT_SCOPE)
endfunction()

# A generator, reference or test program, built to tools/NAME; generators take their random
# numbers from gen/rng.h. DEFINES choose the variant of a shared source.
function(add_tool name)
  cmake_parse_arguments(ARG "" "" "DEFINES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  # A brute solver's source and variant, for its one-file form in a problem package.
  list(GET ARG_UNPARSED_ARGUMENTS 0 source)
  set_property(GLOBAL PROPERTY TOOL_SOURCE_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(GLOBAL PROPERTY TOOL_DEFINES_${name} "${ARG_DEFINES}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/gen)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLS_DIR})
endfunction()

# Sets OUT to the entries of a C++ table of every deliverable, `    {"NAME", PREFIXVALUE},` a line,
# VALUE the deliverable's GLOBAL property PROPERTY_NAME; a deliverable without one (WHAT, declared
# by DECLARATION) stops the configuration. validate/ and check/ write their tables so.
function(program_table out property prefix what declaration)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  set(entries)
  foreach(program IN LISTS programs)
    get_property(value GLOBAL PROPERTY ${property}_${program})
    if(NOT value)
      message(FATAL_ERROR "${program} has no ${what}: name it in an ${declaration} line of its task")
    endif()
    string(APPEND entries "    {\"${program}\", ${prefix}${value}},\n")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
