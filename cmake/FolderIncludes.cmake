# The include check behind the folder layers: a file may include only the folders its own folder
# builds on. Used by cmake/GameLibraries.cmake at configure time; also runs on its own:
#   cmake -DROOT=DIR -DFOLDER=NAME -DCHECKED="a;b" -DALLOWED="a;b" -P cmake/FolderIncludes.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# tiletube_check_folder_includes(ROOT FOLDER CHECKED ALLOWED): stops with the file and the line when
# a .cpp or .h below ROOT/FOLDER includes "X/..." where X is one of the CHECKED folders but not one
# of the ALLOWED ones. Includes of other folders (library headers) are not judged.
function(tiletube_check_folder_includes root folder checked allowed)
  file(GLOB_RECURSE files ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
  foreach(path IN LISTS files)
    file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" target "${line}")
      if(target IN_LIST checked AND NOT target IN_LIST allowed)
        file(RELATIVE_PATH rel ${root} ${path})
        message(FATAL_ERROR "${rel}: ${line}\n  ${folder}/ builds only on: ${allowed}\n"
          "  Move the included code down to a folder ${folder}/ builds on, or declare the dependency in "
          "cmake/GameLibraries.cmake if it closes no loop.")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tiletube_check_folder_includes("${ROOT}" "${FOLDER}" "${CHECKED}" "${ALLOWED}")
  message(STATUS "${FOLDER}/: includes only ${ALLOWED}")
endif()
