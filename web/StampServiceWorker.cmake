# Writes the service worker into the site with a cache name made from the build's files, so a new
# build replaces what phones have stored. Run with -DSOURCE=... -DSITE=...
set(id "")
foreach(file tiletube.html tiletube.js tiletube.wasm tiletube.data)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND id ${hash})
endforeach()
string(SHA256 id "${id}")
string(SUBSTRING ${id} 0 16 BUILD_ID)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
