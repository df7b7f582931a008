# Draws SVG from the scaling series in TSV with the gnuplot script SCRIPT (bench/CMakeLists.txt
# runs it: cmake -DTSV=... -DSVG=... -DSCRIPT=... -P plot_scaling.cmake). One line per program
# and profile, in the order of the TSV.
find_program(GNUPLOT gnuplot)
if(NOT GNUPLOT)
  message(FATAL_ERROR "gnuplot is not installed, so ${SVG} is not drawn (${TSV} is written). "
          "Install it (Debian, Ubuntu: sudo apt-get install gnuplot-nox) and draw the plot from "
          "the TSV with: cmake --build build --target scaling_plot")
endif()
file(STRINGS ${TSV} lines)
list(REMOVE_AT lines 0)
set(series)
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 program)
  list(GET fields 1 profile)
  list(APPEND series "${program}:${profile}")
endforeach()
list(REMOVE_DUPLICATES series)
list(JOIN series " " series)
execute_process(COMMAND ${GNUPLOT} -e "tsv='${TSV}'; svg='${SVG}'; series='${series}'" ${SCRIPT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gnuplot failed on ${SCRIPT}")
endif()
message(STATUS "Wrote ${SVG}")
