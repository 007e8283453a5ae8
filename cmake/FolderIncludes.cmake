# The include check behind the folder layers: a file may include only the folders its own folder
# builds on. Used at configure time by cmake/GameLibraries.cmake (the game folders) and
# cmake/PlatformLayers.cmake (the engine's folders below platform/); also runs on its own:
#   cmake -DROOT=DIR -DFOLDER=NAME -DCHECKED="a;b" -DALLOWED="a;b" [-DPREFIX=platform/] -P cmake/FolderIncludes.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# tiletube_check_folder_includes(ROOT FOLDER CHECKED ALLOWED [PREFIX [DECLARED_IN]]): stops with the
# file and the line when a .cpp or .h below ROOT/PREFIX/FOLDER includes "PREFIX/X/..." where X is one
# of the CHECKED folders but not one of the ALLOWED ones. PREFIX is empty for the game folders
# ("puzzle/...") and "platform/" for the engine's ("platform/scene/..."). Includes of other folders
# (library headers) are not judged. DECLARED_IN names the file that declares the layers, for the hint.
function(tiletube_check_folder_includes root folder checked allowed)
  set(prefix "")
  set(declared cmake/GameLibraries.cmake)
  if(ARGC GREATER 4)
    set(prefix "${ARGV4}")
  endif()
  if(ARGC GREATER 5)
    set(declared "${ARGV5}")
  endif()
  file(GLOB_RECURSE files ${root}/${prefix}${folder}/*.cpp ${root}/${prefix}${folder}/*.h)
  foreach(path IN LISTS files)
    file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"${prefix}[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"${prefix}([a-z_]+)/.*" "\\1" target "${line}")
      if(target IN_LIST checked AND NOT target IN_LIST allowed)
        file(RELATIVE_PATH rel ${root} ${path})
        message(FATAL_ERROR "${rel}: ${line}\n  ${prefix}${folder}/ builds only on: ${allowed}\n"
          "  Move the included code down to a folder ${prefix}${folder}/ builds on, or declare the "
          "dependency in ${declared} if it closes no loop.")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tiletube_check_folder_includes("${ROOT}" "${FOLDER}" "${CHECKED}" "${ALLOWED}" "${PREFIX}")
  message(STATUS "${PREFIX}${FOLDER}/: includes only ${ALLOWED}")
endif()
