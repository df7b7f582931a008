# Sets EMBED to pandoc's flag that writes a page's style sheet and pictures into it: pandoc 3
# calls --self-contained --embed-resources. include()d by the scripts that write pages with
# pandoc (statement_pages.cmake, package_statement_files.cmake), after they find PANDOC.
execute_process(COMMAND ${PANDOC} --version OUTPUT_VARIABLE pandoc_version)
set(EMBED --self-contained)
if(pandoc_version MATCHES "^pandoc[^ ]* ([0-9]+)" AND CMAKE_MATCH_1 GREATER_EQUAL 3)
  set(EMBED --embed-resources)
endif()
