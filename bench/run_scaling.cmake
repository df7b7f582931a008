# The scaling target (bench/CMakeLists.txt): `judge scaling` on MANIFEST, then the plot. The full
# series replaces the committed FULL_DIR/scaling.tsv and scaling.svg; SCALING_QUICK=1 in the
# environment (which judge reads too) writes both into QUICK_DIR, in the build.
set(dir ${FULL_DIR})
if("$ENV{SCALING_QUICK}" STREQUAL "1")
  set(dir ${QUICK_DIR})
endif()
execute_process(COMMAND ${JUDGE} scaling ${MANIFEST} ${dir}/scaling.tsv RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "judge scaling failed; ${dir}/scaling.tsv is left as it was")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DTSV=${dir}/scaling.tsv -DSVG=${dir}/scaling.svg
                        -DSCRIPT=${SCRIPT} -P ${PLOT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the plot of ${dir}/scaling.tsv was not drawn")
endif()
