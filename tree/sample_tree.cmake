# Draws the tree of a "tree.in" (INPUT) as SVG with graphviz: each vertex with its number and
# value, each edge as read. Writes WORK/sample-tree.dot and the picture, and copies it to SVG
# only when it differs, so an unchanged tree leaves the committed file alone
# (cmake/statements.cmake runs it: cmake -DINPUT=... -DSVG=... -DWORK=... -P sample_tree.cmake).
# Without dot it says so and leaves SVG as it is.
find_program(DOT dot)
if(NOT DOT)
  message(WARNING "graphviz is not installed, so ${SVG} is not redrawn from ${INPUT}: the page "
          "shows the picture as committed. Install it (Debian, Ubuntu: sudo apt-get install "
          "graphviz) and run cmake --build build --target statements again")
  return()
endif()

file(READ ${INPUT} text)
string(STRIP "${text}" text)
string(REGEX REPLACE "[ \t\r\n]+" ";" numbers "${text}")
list(GET numbers 0 n)
list(LENGTH numbers count)
math(EXPR due "3 * ${n} - 1")
if(NOT n GREATER 0 OR NOT count EQUAL due)
  message(FATAL_ERROR "${INPUT} is not n, n values and n - 1 edges: ${count} numbers for n = ${n}")
endif()

set(dot "graph sample_tree {\n  node [shape=ellipse, fontname=\"Helvetica\"];\n")
foreach(v RANGE 1 ${n})
  list(GET numbers ${v} value)
  string(APPEND dot "  ${v} [label=\"vertex ${v}\\nvalue ${value}\"];\n")
endforeach()
math(EXPR first "${n} + 1")
math(EXPR last "3 * ${n} - 3")
if(n GREATER 1)
  foreach(at RANGE ${first} ${last} 2)
    math(EXPR next "${at} + 1")
    list(GET numbers ${at} a)
    list(GET numbers ${next} b)
    string(APPEND dot "  ${a} -- ${b};\n")
  endforeach()
endif()
string(APPEND dot "}\n")

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/sample-tree.dot "${dot}")
execute_process(COMMAND ${DOT} -Tsvg -o ${WORK}/sample-tree.svg ${WORK}/sample-tree.dot
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dot failed on ${WORK}/sample-tree.dot")
endif()
file(COPY_FILE ${WORK}/sample-tree.svg ${SVG} ONLY_IF_DIFFERENT)
message(STATUS "Drew ${SVG} from ${INPUT}")
