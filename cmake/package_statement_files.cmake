# Writes a package statement's files from its contestant markdown MARKDOWN (cmake/
# package_statement.cmake runs it: cmake -DMARKDOWN=... -DTASK_DIR=... -DTEX=... -DHTML=...
# -DPDF=... -DCSS=... [-DCHROMIUM=...] -P package_statement_files.cmake):
#   - TEX, a LaTeX fragment, by pandoc;
#   - HTML, a self-contained page as statement_pages.cmake writes them: MathML, the style sheet
#     CSS and the pictures of TASK_DIR written in;
#   - PDF, HTML printed by headless Chromium (CHROMIUM, or chromium on PATH) with a fresh
#     profile, sandboxed unless it runs as root, where Chromium's sandbox cannot start.
# A warning of pandoc fails the file, as on the statements' pages.
find_program(PANDOC pandoc)
if(NOT PANDOC)
  message(FATAL_ERROR "pandoc is not installed, so the package statements are not written. "
          "Install it (Debian, Ubuntu: sudo apt-get install pandoc) and build the target "
          "package_statements again")
endif()
if(NOT CHROMIUM)
  find_program(chromium_on_path NAMES chromium chromium-browser google-chrome)
  set(CHROMIUM ${chromium_on_path})
endif()
if(NOT CHROMIUM)
  message(FATAL_ERROR "Chromium is not installed, so the package statements are not printed. "
          "Install it (Debian: sudo apt-get install chromium), or set CHROMIUM to a Chrome, and "
          "build the target package_statements again")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/pandoc_embed.cmake)

# The title is the statement's first line, "# TASK: title".
file(STRINGS ${MARKDOWN} title LIMIT_COUNT 1)
string(REGEX REPLACE "^# " "" title "${title}")

foreach(file IN ITEMS TEX HTML PDF)
  get_filename_component(folder ${${file}} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
endforeach()

execute_process(
  COMMAND ${PANDOC} --from markdown --to latex --fail-if-warnings --resource-path ${TASK_DIR}
          --output ${TEX} ${MARKDOWN}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pandoc failed to write ${TEX} from ${MARKDOWN}")
endif()

execute_process(
  COMMAND ${PANDOC} --from markdown --to html5 --standalone ${EMBED} --mathml --fail-if-warnings
          --css ${CSS} --metadata "pagetitle=${title}" --resource-path ${TASK_DIR}
          --output ${HTML} ${MARKDOWN}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pandoc failed to write ${HTML} from ${MARKDOWN}")
endif()

# Chromium's sandbox refuses to start as root; anyone else keeps it.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(sandbox)
if(uid STREQUAL "0")
  set(sandbox --no-sandbox)
endif()
execute_process(COMMAND mktemp -d RESULT_VARIABLE status OUTPUT_VARIABLE profile
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mktemp -d failed: no fresh profile for Chromium")
endif()
file(REMOVE ${PDF})
execute_process(
  COMMAND ${CHROMIUM} --headless --disable-gpu --no-first-run --disable-background-networking
          --disable-component-update --disable-sync ${sandbox} --user-data-dir=${profile}
          --no-pdf-header-footer --print-to-pdf=${PDF} file://${HTML}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(REMOVE_RECURSE ${profile})
if(NOT status EQUAL 0 OR NOT EXISTS ${PDF})
  message(FATAL_ERROR "Chromium failed to print ${HTML} to ${PDF}:\n${said}")
endif()
