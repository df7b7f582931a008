# cmake -DWHAT=TEXT "-DPARTS=F1;F2" "-DHEADERS=H1;H2" "-DDEFINES=A=1;B=2" -DOUTPUT=FILE
#       -P package_source.cmake
#
# Writes one source of a program's problem package (cmake/package_sources.cmake), which a judge
# compiles alone: DEFINES at the top, then the files PARTS one after the other, with the first
# include of each of HEADERS (full paths; no two of one name) replaced by that header's text and
# its later includes dropped, as its #pragma once would. A header that no part includes is left
# out. The file includes nothing but standard headers and builds with `g++ -std=c++17 -O2 FILE`.
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/write_in.cmake)

# FOLDER/NAME of a file of the project, for the banners and the head.
function(project_name out path)
  get_filename_component(folder ${path} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  get_filename_component(name ${path} NAME)
  set(${out} "${folder}/${name}" PARENT_SCOPE)
endfunction()

set(text)
set(made_from)
foreach(part IN LISTS PARTS)
  project_name(shown ${part})
  file(READ ${part} content)
  string(APPEND text "// ---- ${shown} ----\n${content}")
  list(APPEND made_from ${shown})
endforeach()

set(header_names)
foreach(header IN LISTS HEADERS)
  get_filename_component(name ${header} NAME)
  if(name IN_LIST header_names)
    message(FATAL_ERROR "two headers named ${name} among ${HEADERS}")
  endif()
  list(APPEND header_names ${name})
endforeach()

write_headers_in(text written ${HEADERS})
foreach(header IN LISTS written)
  project_name(shown ${header})
  list(APPEND made_from ${shown})
endforeach()
if(text MATCHES "#include \"([^\"]*)\"")
  message(FATAL_ERROR "${WHAT}: \"${CMAKE_MATCH_1}\" is not among the headers ${HEADERS}")
endif()

# The asserts are the tests' checks: the tools are built without them (Release), and so is this.
set(head "// ${WHAT}: made by the build from")
set(line_length 1000)
foreach(shown IN LISTS made_from)
  string(LENGTH "${shown}" length)
  math(EXPR line_length "${line_length} + ${length} + 2")
  if(line_length GREATER 98)
    string(APPEND head "\n//  ")
    math(EXPR line_length "4 + ${length} + 2")
  endif()
  string(APPEND head " ${shown},")
endforeach()
string(REGEX REPLACE ",$" ";" head "${head}")
string(APPEND head "\n// edit those, not this file.\n")
string(APPEND head "#ifndef NDEBUG\n#define NDEBUG\n#endif\n")
foreach(definition IN LISTS DEFINES)
  string(REPLACE "=" " " definition "${definition}")
  string(APPEND head "#define ${definition}\n")
endforeach()
file(WRITE ${OUTPUT} "${head}${text}")
