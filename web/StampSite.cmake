# Stamps the built site: the page learns the size of each file it downloads (its loading bar counts
# them all and checks that each arrived whole), and the service worker gets a cache name made from
# the build's files, so a new build replaces what phones have stored. Run with -DSOURCE=... -DSITE=...
set(sizes "")
foreach(file tiletube.js tiletube.wasm tiletube.data)
  file(SIZE ${SITE}/${file} size)
  if(sizes)
    string(APPEND sizes ",")
  endif()
  string(APPEND sizes "\"${file}\":${size}")
endforeach()
file(READ ${SITE}/tiletube.html page)
string(REGEX REPLACE "/\\*@FILE_SIZES@\\*/{[^}]*}" "/*@FILE_SIZES@*/{${sizes}}" page "${page}")
file(WRITE ${SITE}/tiletube.html "${page}")

set(id "")
foreach(file tiletube.html tiletube.js tiletube.wasm tiletube.data)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND id ${hash})
endforeach()
string(SHA256 id "${id}")
string(SUBSTRING ${id} 0 16 BUILD_ID)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
