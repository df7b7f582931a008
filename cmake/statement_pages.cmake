# Writes OUTPUT/TASK.html from SOURCE/TASK/statement.md for every task of TASKS: one page each,
# self-contained (the style sheet CSS and the pictures written in), its formulas as MathML, so
# that it needs no script and no other file (cmake/statements.cmake runs it:
# cmake -DSOURCE=... -DTASKS=a;b -DOUTPUT=... -DCSS=... -P statement_pages.cmake).
# A warning of pandoc (a formula it cannot read, a picture it cannot find) fails the page; a task
# without a statement gets no page and fails the run once the others are written.
find_program(PANDOC pandoc)
if(NOT PANDOC)
  message(FATAL_ERROR "pandoc is not installed, so the statements' pages are not written. "
          "Install it (Debian, Ubuntu: sudo apt-get install pandoc) and run "
          "cmake --build build --target statements again")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/pandoc_embed.cmake)

file(MAKE_DIRECTORY ${OUTPUT})
set(missing)
foreach(task IN LISTS TASKS)
  set(statement ${SOURCE}/${task}/statement.md)
  if(NOT EXISTS ${statement})
    list(APPEND missing ${task}/statement.md)
    continue()
  endif()
  # The page's title is the statement's first line, "# TASK: title".
  file(STRINGS ${statement} title LIMIT_COUNT 1)
  string(REGEX REPLACE "^# " "" title "${title}")
  execute_process(
    COMMAND ${PANDOC} --from markdown --to html5 --standalone ${EMBED} --mathml --fail-if-warnings
            --css ${CSS} --metadata "pagetitle=${title}" --resource-path ${SOURCE}/${task}
            --output ${OUTPUT}/${task}.html ${statement}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pandoc failed on ${statement}")
  endif()
  message(STATUS "Wrote ${OUTPUT}/${task}.html")
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "No statement, so no page: ${missing}")
endif()
