# Puts the compiled script (wasm inline) into the page at its marker line.
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script, which would end the page's script early")
endif()
file(READ ${PAGE} page)
string(REPLACE "<!-- KORVA_SCRIPT -->" "<script>\n${script}\n</script>" page "${page}")
file(WRITE ${OUT} "${page}")
