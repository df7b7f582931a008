# cmake -DPROGRAM=NAME -DSOURCE=FILE -DPLATFORM=HEADER -DOUTPUT=FILE "-DDEFINES=A=1;B=2" -P submit.cmake
#
# Writes the one file to hand to a judge for PROGRAM: its variant's definitions at the top, then
# SOURCE with its `#include "main_stack.h"` replaced by the text of HEADER, so that the file
# includes nothing but standard headers and builds with a plain `g++ -std=c++17 -O2 FILE`.
file(READ ${SOURCE} source)
file(READ ${PLATFORM} platform)
string(REGEX REPLACE "#pragma once\n" "" platform "${platform}")
get_filename_component(source_name ${SOURCE} NAME)
get_filename_component(task ${SOURCE} DIRECTORY)
get_filename_component(task ${task} NAME)

set(include_line "#include \"main_stack.h\"\n")
string(FIND "${source}" "${include_line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} does not include \"main_stack.h\"")
endif()
string(REPLACE "${include_line}" "// ---- platform/main_stack.h, written in ----\n${platform}// ---- end of platform/main_stack.h ----\n" source "${source}")
if(source MATCHES "#include \"")
  message(FATAL_ERROR "${SOURCE} includes a header other than main_stack.h")
endif()

# The asserts are the tests' checks: a judge's build leaves them out, as Release does.
set(head "// ${PROGRAM}: made by the build from ${task}/${source_name} and platform/main_stack.h;\n// edit those, not this file.\n#ifndef NDEBUG\n#define NDEBUG\n#endif\n")
foreach(definition IN LISTS DEFINES)
  string(REPLACE "=" " " definition "${definition}")
  string(APPEND head "#define ${definition}\n")
endforeach()
file(WRITE ${OUTPUT} "${head}${source}")
