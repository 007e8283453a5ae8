# The engine's folders (platform/*) in layers, from the ground up. Each folder names the folders it
# builds on, all declared before it, and may include only those and everything they build on, so a
# loop between engine folders cannot be written down. The check runs at configure time, by the same
# include check as the game folders (cmake/FolderIncludes.cmake); an include of a folder that is not
# below stops the configure step with the file and the line. docs/ARCHITECTURE.md draws the layers.
# Included by cmake/GameLibraries.cmake (desktop and web build).

set(TILETUBE_PLATFORM_FOLDERS "")

# tiletube_platform_folder(FOLDER [FOLDERS IT BUILDS ON...])
function(tiletube_platform_folder folder)
  set(below ${folder})
  foreach(dep IN LISTS ARGN)
    if(NOT dep IN_LIST TILETUBE_PLATFORM_FOLDERS)
      message(FATAL_ERROR "platform/${folder} builds on ${dep}, which is not declared before it")
    endif()
    list(APPEND below ${dep} ${TILETUBE_PLATFORM_BELOW_${dep}})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(TILETUBE_PLATFORM_BELOW_${folder} ${below} PARENT_SCOPE)
  set(TILETUBE_PLATFORM_FOLDERS ${TILETUBE_PLATFORM_FOLDERS} ${folder} PARENT_SCOPE)
endfunction()

# The ground: maths (vectors, rotations, colours, curves), and the core every folder uses (events,
# handles, log, clocks, files, random numbers, UTF-8).
tiletube_platform_folder(math)
tiletube_platform_folder(core math)
# Routines: coroutines resumed frame by frame for an owner that says whether they may go on.
tiletube_platform_folder(routine core)
# Devices and stores that need only the core.
tiletube_platform_folder(app core)
tiletube_platform_folder(audio core)
tiletube_platform_folder(haptics core)
tiletube_platform_folder(prefs core)
# The trace writer: one JSON line per event.
tiletube_platform_folder(trace core)

include(${CMAKE_CURRENT_LIST_DIR}/FolderIncludes.cmake)
file(GLOB platform_entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/platform/*)
set(platform_folders "")
foreach(entry IN LISTS platform_entries)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/platform/${entry})
    list(APPEND platform_folders ${entry})
  endif()
endforeach()
foreach(folder IN LISTS TILETUBE_PLATFORM_FOLDERS)
  tiletube_check_folder_includes(${CMAKE_SOURCE_DIR} ${folder} "${platform_folders}"
    "${TILETUBE_PLATFORM_BELOW_${folder}}" platform/ cmake/PlatformLayers.cmake)
endforeach()
