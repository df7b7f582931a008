# The benchmark declarations of a task's folder: its bench rows (add_bench) and its lines of the
# scaling series (add_scaling), which cmake/manifests.cmake writes out for `judge bench` and
# `judge scaling` (bench/).

# add_bench(GENERATOR PROFILE FLOOR PROGRAM... [UNITS N UNIT WORD] [RUNS N]): one benchmark
# row per program on the input GENERATOR PROFILE 1 prints, timed beside the FLOOR program. With
# UNITS, the row also gives the nanoseconds per unit of work above the floor (N units in the
# input). RUNS caps the number of runs of a row whose program takes minutes. In the plain build
# each deliverable among the PROGRAMs also runs once on the input under the judge's
# address-space limit, where it must run cleanly.
function(add_bench generator profile floor)
  cmake_parse_arguments(ARG "" "UNITS;UNIT;RUNS" "" ${ARGN})
  task_of_folder(task)
  if(NOT ARG_UNITS)
    set(ARG_UNITS 0)
    set(ARG_UNIT -)
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS 0)
  endif()
  set_property(GLOBAL APPEND PROPERTY BENCH_TARGETS ${generator} ${floor} ${ARG_UNPARSED_ARGUMENTS})
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    is_deliverable(deliverable ${program})
    manifest_record(row bench generator $<TARGET_FILE:${generator}> profile ${profile})
    set_property(GLOBAL APPEND PROPERTY TRY_ROWS_${program} "${row}")
    set_property(GLOBAL APPEND PROPERTY PACKAGE_GENERATORS_${program} ${generator})
    manifest_record(row bench task ${task} generator $<TARGET_FILE:${generator}> profile ${profile}
                    floor $<TARGET_FILE:${floor}> program $<TARGET_FILE:${program}>
                    units ${ARG_UNITS} unit ${ARG_UNIT} runs ${ARG_RUNS})
    set_property(GLOBAL APPEND PROPERTY BENCH_ROWS "${row}")
    if(NOT SANITIZE AND deliverable AND NOT TEST ${program}:bench/${profile}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib)
      add_generated_run(${program} bench/${profile}@as-${JUDGE_ADDRESS_SPACE_MIB}-mib ${generator} ${profile}
                        AS_LIMIT_MIB ${JUDGE_ADDRESS_SPACE_MIB})
    endif()
  endforeach()
endfunction()

# add_scaling(GENERATOR PROFILE FLOOR PROGRAM... LIMIT N UNIT WORD): one line of the scaling
# series per program (`cmake --build build --target scaling`, see bench/README.md): the program
# and FLOOR timed on the input `GENERATOR PROFILE 1 n` prints, for n = 2^10, 2^11, ... up to N
# and at N. The profile's n counts its operations, one WORD each; the series gives the
# nanoseconds per operation above the floor. A validate test (add_scaling_check) checks that the
# smallest input, at n = 2^10, lies in each program's data model (the profile's own size is
# checked with the other generator profiles).
function(add_scaling generator profile floor)
  cmake_parse_arguments(ARG "" "LIMIT;UNIT" "" ${ARGN})
  task_of_folder(task)
  if(NOT ARG_LIMIT OR NOT ARG_UNIT)
    message(FATAL_ERROR "add_scaling(${task} ${profile}) needs LIMIT and UNIT")
  endif()
  set_property(GLOBAL APPEND PROPERTY SCALING_TARGETS ${generator} ${floor} ${ARG_UNPARSED_ARGUMENTS})
  foreach(program IN LISTS ARG_UNPARSED_ARGUMENTS)
    manifest_record(row scaling task ${task} generator $<TARGET_FILE:${generator}> profile ${profile}
                    floor $<TARGET_FILE:${floor}> program $<TARGET_FILE:${program}>
                    limit ${ARG_LIMIT} unit ${ARG_UNIT})
    set_property(GLOBAL APPEND PROPERTY SCALING_ROWS "${row}")
    add_scaling_check(${generator} ${profile} 1024 ${program})
  endforeach()
endfunction()
