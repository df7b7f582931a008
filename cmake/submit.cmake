# cmake -DPROGRAM=NAME -DSOURCE=FILE -DPLATFORM=HEADER "-DHEADERS=H1;H2" -DOUTPUT=FILE
#       "-DDEFINES=A=1;B=2" [-DPLATFORM_OPTIONAL=ON] -P submit.cmake
#
# Writes the one file to hand to a judge for PROGRAM: its variant's definitions at the top, then
# SOURCE with its `#include "main_stack.h"` replaced by the text of HEADER (PLATFORM), and the
# first include of each of the program's own HEADERS (full paths, in SOURCE's folder) replaced by
# that header's text, its later includes dropped, as its #pragma once or include guard would.
# The file includes nothing but standard headers and builds with a plain `g++ -std=c++17 -O2 FILE`.
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/write_in.cmake)
file(READ ${SOURCE} source)
get_filename_component(source_name ${SOURCE} NAME)
get_filename_component(source_dir ${SOURCE} DIRECTORY)
get_filename_component(task ${source_dir} NAME)

# Replaces the first `#include "NAME"` of `text` by `content`; FATAL_ERROR when there is none.
function(write_in text_var name content)
  set(include_line "#include \"${name}\"\n")
  string(FIND "${${text_var}}" "${include_line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE} does not include \"${name}\"")
  endif()
  string(REGEX REPLACE "#pragma once\n" "" content "${content}")
  replace_include(${text_var} ${at} ${name} "${content}")
  set(${text_var} "${${text_var}}" PARENT_SCOPE)
endfunction()

# A deliverable must include the platform layer; with PLATFORM_OPTIONAL (a brute solver's one
# file for a problem package) it is written in only where the source includes it.
string(FIND "${source}" "#include \"main_stack.h\"\n" platform_at)
if(NOT PLATFORM_OPTIONAL OR platform_at GREATER -1)
  file(READ ${PLATFORM} platform)
  write_in(source main_stack.h
           "// ---- platform/main_stack.h, written in ----\n${platform}// ---- end of platform/main_stack.h ----\n")
endif()
set(made_from "${task}/${source_name}")
foreach(header IN LISTS HEADERS)
  get_filename_component(header_dir ${header} DIRECTORY)
  if(NOT header_dir STREQUAL source_dir)
    message(FATAL_ERROR "${header} is not in ${source_dir}, the folder of ${SOURCE}")
  endif()
endforeach()
write_headers_in(source written ${HEADERS})
foreach(header IN LISTS written)
  get_filename_component(name ${header} NAME)
  string(APPEND made_from ", ${task}/${name}")
endforeach()
foreach(header IN LISTS HEADERS)
  if(NOT header IN_LIST written)
    message(FATAL_ERROR "${SOURCE} does not include ${header}")
  endif()
endforeach()
if(source MATCHES "#include \"")
  message(FATAL_ERROR "${SOURCE} includes a header other than main_stack.h and its HEADERS (${HEADERS})")
endif()

# The asserts are the tests' checks: a judge's build leaves them out, as Release does.
set(and_platform " and platform/main_stack.h;\n// edit those, not this file.")
if(HEADERS)
  set(and_platform "\n// and platform/main_stack.h; edit those, not this file.")
endif()
set(head "// ${PROGRAM}: made by the build from ${made_from}${and_platform}\n#ifndef NDEBUG\n#define NDEBUG\n#endif\n")
foreach(definition IN LISTS DEFINES)
  string(REPLACE "=" " " definition "${definition}")
  string(APPEND head "#define ${definition}\n")
endforeach()
file(WRITE ${OUTPUT} "${head}${source}")
