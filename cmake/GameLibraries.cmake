# The game: one static library per folder. Each names the folders it builds on (the calls below,
# lowest first); everything those build on comes with them. The platform is below every folder.
# An include of a folder that is not below, or a dependency on a folder declared later (the only way
# to close a loop), stops the configure step with the file and the include, so a cycle between
# folders cannot creep in. tiletube_game on top registers the types of all of them.
# Included by the desktop build and the web build once tiletube_platform exists.

# The engine's own folders come first, in their layers.
include(${CMAKE_CURRENT_LIST_DIR}/PlatformLayers.cmake)

set(TILETUBE_GAME_FOLDERS "")

# tiletube_game_folder(FOLDER [FOLDERS IT BUILDS ON...]): the library tiletube_FOLDER of FOLDER/*.cpp.
function(tiletube_game_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(tiletube_${folder} STATIC ${sources})
  set(libs tiletube_platform)
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET tiletube_${dep})
      message(FATAL_ERROR "game folder ${folder} builds on ${dep}, which is not declared before it")
    endif()
    list(APPEND libs tiletube_${dep})
  endforeach()
  target_link_libraries(tiletube_${folder} PUBLIC ${libs})
  if(TARGET nlohmann_json::nlohmann_json)
    target_link_libraries(tiletube_${folder} PRIVATE nlohmann_json::nlohmann_json)
  endif()
  # Everything this folder may include: itself, the platform and every folder below it.
  set(below ${folder} platform ${ARGN})
  foreach(dep IN LISTS ARGN)
    list(APPEND below ${TILETUBE_BELOW_${dep}})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(TILETUBE_BELOW_${folder} ${below} PARENT_SCOPE)
  set(TILETUBE_GAME_FOLDERS ${TILETUBE_GAME_FOLDERS} ${folder} PARENT_SCOPE)
endfunction()

tiletube_game_folder(shared)
tiletube_game_folder(frame shared)
tiletube_game_folder(ball_run frame)
tiletube_game_folder(localisation frame)
tiletube_game_folder(puzzle ball_run localisation)
tiletube_game_folder(feedback puzzle)
tiletube_game_folder(ui feedback)
tiletube_game_folder(publisher frame)
tiletube_game_folder(progression puzzle publisher)
tiletube_game_folder(tools ui)

# Every include of a game folder or the platform from a game folder must point below it (or into
# itself). Declaring each library before its users already rules out loops in the link order; this
# rules out includes that bypass it (an interface header needs no library to link).
include(${CMAKE_CURRENT_LIST_DIR}/FolderIncludes.cmake)
foreach(folder IN LISTS TILETUBE_GAME_FOLDERS)
  tiletube_check_folder_includes(${CMAKE_SOURCE_DIR} ${folder} "${TILETUBE_GAME_FOLDERS};platform;app"
    "${TILETUBE_BELOW_${folder}}")
endforeach()

# The registration of every folder's types, which the executable, the tests and the benchmarks use.
add_library(tiletube_game STATIC ${CMAKE_SOURCE_DIR}/app/GameTypes.cpp)
target_link_libraries(tiletube_game PUBLIC tiletube_tools tiletube_progression tiletube_publisher)
