# The manifests of the test tools, one format for all (judge/manifest.h): a record a line, its
# kind, then KEY=VALUE fields, tab-separated. The task folders' declarations gather the records
# (bench rows, scaling rows, each program's stress and bench inputs); write_manifests() writes
# them once every task is declared:
#   bench/manifest.tsv          a bench record per row (`judge bench`)
#   bench/scaling_manifest.tsv  a scaling record per row (`judge scaling`)
#   try/PROGRAM.tsv             for every deliverable: its program record (name, task, path, the
#                               source root, its limits), a cases record per case folder of its default-
#                               labelled groups, a stress or bench record per input it takes part
#                               in (`judge try` and the checker's jury)

# Sets OUT to the record of KIND with the fields KEY VALUE ...; a value holds no tab or newline.
function(manifest_record out kind)
  set(record "${kind}")
  set(fields ${ARGN})
  list(LENGTH fields count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "manifest_record(${kind}): a key without a value in ${ARGN}")
  endif()
  while(fields)
    list(POP_FRONT fields key value)
    string(APPEND record "\t${key}=${value}")
  endwhile()
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

function(write_manifest path property)
  get_property(records GLOBAL PROPERTY ${property})
  list(JOIN records "\n" content)
  file(GENERATE OUTPUT ${path} CONTENT "${content}\n")
endfunction()

function(write_manifests)
  write_manifest(${CMAKE_BINARY_DIR}/bench/manifest.tsv BENCH_ROWS)
  write_manifest(${CMAKE_BINARY_DIR}/bench/scaling_manifest.tsv SCALING_ROWS)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  foreach(program IN LISTS programs)
    get_property(task GLOBAL PROPERTY PROGRAM_TASK_${program})
    get_property(case_dirs GLOBAL PROPERTY CASE_DIRS_${program})
    get_property(rows GLOBAL PROPERTY TRY_ROWS_${program})
    list(REMOVE_DUPLICATES rows)
    program_limits(${program})
    manifest_record(head program name ${program} task ${task} path $<TARGET_FILE:${program}>
                    source ${PROJECT_SOURCE_DIR} time_ms ${TIME_MS} memory_mib ${MEMORY_MIB})
    set(lines "${head}")
    foreach(dir IN LISTS case_dirs)
      manifest_record(line cases dir ${dir})
      list(APPEND lines "${line}")
    endforeach()
    list(APPEND lines ${rows})
    list(JOIN lines "\n" content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/try/${program}.tsv CONTENT "${content}\n")
  endforeach()
endfunction()
