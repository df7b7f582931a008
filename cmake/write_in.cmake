# The write-in of a one-file form, shared by the scripts that write one (submit.cmake,
# package_source.cmake): include()d, it defines
#
# write_headers_in(TEXT_VAR WRITTEN_VAR HEADER...): in the text of TEXT_VAR, the first
# `#include "NAME"` of each HEADER (a full path) becomes that header's text between two banners
# naming it FOLDER/NAME, its #pragma once dropped, and every later include of it goes, as its
# #pragma once would have it. The headers go in where they are first included, in the order of
# the text as it grows (a header may include another). Sets WRITTEN_VAR to the headers written
# in, in that order.

# Replaces the include line of NAME at AT in TEXT_VAR by CONTENT.
function(replace_include text_var at name content)
  string(LENGTH "#include \"${name}\"\n" line_length)
  string(SUBSTRING "${${text_var}}" 0 ${at} before)
  math(EXPR after_at "${at} + ${line_length}")
  string(SUBSTRING "${${text_var}}" ${after_at} -1 after)
  set(${text_var} "${before}${content}${after}" PARENT_SCOPE)
endfunction()

function(write_headers_in text_var written_var)
  set(text "${${text_var}}")
  set(written)
  while(TRUE)
    set(first_at -1)
    foreach(header IN LISTS ARGN)
      get_filename_component(name ${header} NAME)
      string(FIND "${text}" "#include \"${name}\"\n" at)
      if(at GREATER -1 AND (first_at EQUAL -1 OR at LESS first_at))
        set(first_at ${at})
        set(first ${header})
      endif()
    endforeach()
    if(first_at EQUAL -1)
      break()
    endif()
    get_filename_component(name ${first} NAME)
    set(content "")
    if(NOT first IN_LIST written)
      get_filename_component(folder ${first} DIRECTORY)
      get_filename_component(folder ${folder} NAME)
      file(READ ${first} content)
      string(REGEX REPLACE "#pragma once\n" "" content "${content}")
      set(content "// ---- ${folder}/${name}, written in ----\n${content}// ---- end of ${folder}/${name} ----\n")
      list(APPEND written ${first})
    endif()
    replace_include(text ${first_at} ${name} "${content}")
  endwhile()
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${written_var} ${written} PARENT_SCOPE)
endfunction()
