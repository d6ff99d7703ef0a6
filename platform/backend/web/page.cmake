# The browser's page (scripts/web.sh): the editor compiled to WebAssembly with the web
# backend, its script and module inline in one HTML file that opens from file:// too.
# Asyncify lets the program's own waits for input hand the browser back its event loop.
set_target_properties(korva PROPERTIES SUFFIX ".js")
target_link_options(korva PRIVATE
  -sASYNCIFY=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS','ENV']"
  --embed-file ${CMAKE_SOURCE_DIR}/data/KORVA.ERR@/data/KORVA.ERR)
set_property(TARGET korva APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/KORVA.ERR)

# The font tool beside it, a module of its own that the page starts afresh for each
# command (its files copied in from the page's folder and the new ones back).
set_target_properties(korva-font PROPERTIES SUFFIX ".js")
target_link_options(korva-font PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=KorvaFont -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']")

set(KORVA_PAGE_DIR ${CMAKE_SOURCE_DIR}/platform/backend/web)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/korva.html
  COMMAND ${CMAKE_COMMAND} -DPAGE=${KORVA_PAGE_DIR}/page.html -DSCRIPT=${CMAKE_BINARY_DIR}/korva.js
          -DTOOL=${CMAKE_BINARY_DIR}/korva-font.js
          -DOUT=${CMAKE_BINARY_DIR}/korva.html -P ${KORVA_PAGE_DIR}/page_assemble.cmake
  DEPENDS korva korva-font ${KORVA_PAGE_DIR}/page.html ${KORVA_PAGE_DIR}/page_assemble.cmake)
add_custom_target(korva_page ALL DEPENDS ${CMAKE_BINARY_DIR}/korva.html)
