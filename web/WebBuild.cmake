# The web build: the same sources as the desktop game, compiled with emscripten into tiletube.html,
# .js, .wasm and the packed data. GLFW, WebGL2 and OpenAL come with emscripten; nothing downloads
# (its port cache is frozen). Included from the top-level CMakeLists when the toolchain is emscripten.

# Header-only libraries from the host, reached through a folder of links: the host's /usr/include
# holds glibc headers that must never reach the emscripten compiler.
set(WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE_DIR})
foreach(lib nlohmann glm stb)
  if(NOT EXISTS ${WEB_INCLUDE_DIR}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${WEB_INCLUDE_DIR}/${lib} SYMBOLIC)
  endif()
endforeach()

# Where the packed data appears in the page's file system.
set(WEB_DATA_DIR /data)

file(GLOB_RECURSE WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# Desktop-only backends: SQLite settings (the browser's storage stands in) and the desktop
# application (process spawning for the browser).
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/prefs/SqlitePrefsStore\\.cpp$")
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/app/DesktopApplication\\.cpp$")

# Exceptions are part of the engine's error paths (data, audio, container). Two warnings differ
# from the desktop compiler's: the experimental coroutine header is all this libc++ has, and a
# desktop-only constant is unused here.
set(WEB_COMPILE_OPTIONS -fexceptions -Wno-deprecated-experimental-coroutine -Wno-unused-const-variable)

# One compiler run per batch of sources: parsing the shared headers dominates the build time.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
# Sources whose file-local names clash with a neighbour's in a batch compile on their own.
set_source_files_properties(
  platform/audio/OggReader.cpp  # the Ogg decoder's one-letter macros (L, C, R) meet glm in a batch
  platform/container/CompositionRoot.cpp
  platform/container/Container.cpp
  platform/render/MeshFactory.cpp
  platform/routine/RoutineScheduler.cpp
  platform/runtime/SaveNotice.cpp
  platform/tween/TweenRecord.cpp
  platform/ui/Canvas.cpp
  platform/web/browser/WebBackend.cpp
  tools/qabot/QaBotSteering.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

add_library(tiletube_platform STATIC ${WEB_PLATFORM_SOURCES})
target_include_directories(tiletube_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(tiletube_platform SYSTEM PUBLIC ${CMAKE_SOURCE_DIR}/web/include ${WEB_INCLUDE_DIR} ${WEB_INCLUDE_DIR}/stb)
target_compile_definitions(tiletube_platform PUBLIC GLM_FORCE_XYZW_ONLY TILETUBE_DATA_DIR="${WEB_DATA_DIR}")
target_compile_options(tiletube_platform PUBLIC ${WEB_COMPILE_OPTIONS})

# The game's folders, one library each, in the same layers as the desktop build.
include(${CMAKE_SOURCE_DIR}/cmake/GameLibraries.cmake)

add_executable(tiletube ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(tiletube PRIVATE tiletube_game)

# The font the page downloads: the shipped font cut down to the characters the game's texts use
# (web/subset-font.mjs; it refuses a subset that misses one). It replaces the full font in the pack.
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
find_program(PYFTSUBSET_EXECUTABLE pyftsubset)
find_program(TTX_EXECUTABLE ttx)
if(NOT PYFTSUBSET_EXECUTABLE OR NOT TTX_EXECUTABLE)
  message(FATAL_ERROR "The web build needs pyftsubset and ttx (Debian's fonttools; scripts/packages.sh installs it)")
endif()
set(WEB_FONT ${CMAKE_BINARY_DIR}/web-font/DejaVuSans.ttf)
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json ${CMAKE_SOURCE_DIR}/data/*.csv)
add_custom_command(
  OUTPUT ${WEB_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-font
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/subset-font.mjs ${CMAKE_SOURCE_DIR}/data ${WEB_FONT}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/subset-font.mjs ${CMAKE_SOURCE_DIR}/data/fonts/DejaVuSans.ttf ${WEB_TEXT_SOURCES}
  COMMENT "Cutting the font down to the characters of the game's texts")
add_custom_target(tiletube_font DEPENDS ${WEB_FONT})
add_dependencies(tiletube tiletube_font)
# The site: everything a browser downloads, in one folder.
set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set_target_properties(tiletube PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE_DIR})
target_link_options(tiletube PRIVATE
  -fexceptions
  -sUSE_GLFW=3 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -lopenal
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sMINIFY_HTML=0
  --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  # The data folder without the designers' scripts and the stage curve's tables and plot (the game
  # reads none of them), and with the font subset in place of the full font.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@${WEB_DATA_DIR}"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/*.py"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/stages/curve.*"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/stages/tuning.csv"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONT}@${WEB_DATA_DIR}/fonts/DejaVuSans.ttf")
set_property(TARGET tiletube APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html ${WEB_FONT})

# The page's companions: manifest and icons for the home screen, the service worker for offline
# play (its cache name follows the build); the page learns the files' sizes.
add_custom_command(
  OUTPUT ${WEB_SITE_DIR}/icon-192.png ${WEB_SITE_DIR}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_SITE_DIR}
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/make-icons.mjs ${WEB_SITE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/make-icons.mjs
  COMMENT "Drawing the home-screen icons")
add_custom_command(
  OUTPUT ${WEB_SITE_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${WEB_SITE_DIR}/
  DEPENDS ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest)
add_custom_target(tiletube_site ALL DEPENDS ${WEB_SITE_DIR}/icon-192.png ${WEB_SITE_DIR}/manifest.webmanifest)
add_custom_command(TARGET tiletube POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web/sw.js -DSITE=${WEB_SITE_DIR}
          -P ${CMAKE_SOURCE_DIR}/web/StampSite.cmake
  COMMENT "Stamping the page and the service worker")
set_property(TARGET tiletube APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/StampSite.cmake)
