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
# On the ground: type descriptions (fields, enums, the type registry), routines (coroutines resumed
# for an owner that says whether they may go on), and the devices and stores that need only the core.
tiletube_platform_folder(reflect core math)
tiletube_platform_folder(routine core)
tiletube_platform_folder(app core)
tiletube_platform_folder(audio core)
tiletube_platform_folder(haptics core)
tiletube_platform_folder(prefs core)
tiletube_platform_folder(trace core)
# The scene runtime: objects, components, transforms, the world and its frame.
tiletube_platform_folder(scene reflect routine)
# Data: config assets, templates, their fields as text, and the loader that builds scenes from data.
tiletube_platform_folder(assets scene)
# The dependency-injection container and the composition root.
tiletube_platform_folder(container assets)
# On data and the container: tweens, pointer and scripted input, and drawing (meshes, materials,
# textures, fonts, the GL renderer).
tiletube_platform_folder(tween container)
tiletube_platform_folder(input app assets)
tiletube_platform_folder(render assets)
# The UI toolkit, the world's cameras and renderers, the desktop window.
tiletube_platform_folder(ui tween input)
tiletube_platform_folder(graphics container input render)
tiletube_platform_folder(window input render)
# The publisher's SDK (its advert overlay is UI) and the browser's devices.
tiletube_platform_folder(sdk ui prefs trace)
tiletube_platform_folder(web graphics app haptics prefs)
# The runner on top: options, backends, the data check, the frame loop.
tiletube_platform_folder(runtime sdk web window audio)

include(${CMAKE_CURRENT_LIST_DIR}/FolderIncludes.cmake)
file(GLOB platform_entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/platform/*)
set(platform_folders "")
foreach(entry IN LISTS platform_entries)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/platform/${entry})
    list(APPEND platform_folders ${entry})
  endif()
endforeach()
foreach(folder IN LISTS platform_folders)
  if(NOT folder IN_LIST TILETUBE_PLATFORM_FOLDERS)
    message(FATAL_ERROR "platform/${folder}/ is in no layer: declare it in cmake/PlatformLayers.cmake")
  endif()
endforeach()
foreach(folder IN LISTS TILETUBE_PLATFORM_FOLDERS)
  tiletube_check_folder_includes(${CMAKE_SOURCE_DIR} ${folder} "${platform_folders}"
    "${TILETUBE_PLATFORM_BELOW_${folder}}" platform/ cmake/PlatformLayers.cmake)
endforeach()
