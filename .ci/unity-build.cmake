# CI only: compiles each target in batches of sources (one compiler run per batch, so the shared
# headers are parsed once per batch instead of once per source). Loaded with
#   -DCMAKE_UNITY_BUILD=ON -DCMAKE_PROJECT_INCLUDE=.ci/unity-build.cmake
# (the ci-* presets). Sources whose file-local names, macros or anonymous-namespace types clash with
# a neighbour's in a batch compile on their own; a new clash shows as a compile error in the unity
# build only, and is fixed by renaming the local name or by adding the source here.
# The fuzzers that run game code compile their own instrumented copies of the sources they fuzz and
# take the rest from the libraries, so those sources must be library members of their own.
set(TILETUBE_UNITY_SKIP_FUZZED
  localisation/translation/TranslationConfig.cpp
  localisation/translation/TranslationService.cpp
  platform/assets/AssetDatabase.cpp
  platform/scene/SceneLoadGraph.cpp
  publisher/kest/KestRemoteConfig.cpp
  publisher/kest/KestRemoteConfigController.cpp)
set(TILETUBE_UNITY_SKIP
  ${TILETUBE_UNITY_SKIP_FUZZED}
  platform/container/CompositionRoot.cpp
  platform/audio/OggReader.cpp
  platform/container/Container.cpp
  platform/render/Font.cpp
  platform/render/GlRenderer.cpp
  platform/render/MeshFactory.cpp
  platform/routine/RoutineScheduler.cpp
  platform/ui/Canvas.cpp
  platform/ui/EventSystem.cpp)
set(TILETUBE_UNITY_SKIP_TESTS
  ball_run/environment/EnvironmentServiceTest.cpp
  ball_run/playercontrol/PlayerControlServiceTest.cpp
  e2e/DataBoundsTest.cpp
  e2e/FirstMinuteTest.cpp
  e2e/HudLayoutTest.cpp
  e2e/PauseTest.cpp
  e2e/ProgressionTest.cpp
  e2e/PublisherFlowTest.cpp
  e2e/PublisherUiTest.cpp
  e2e/PuzzleTest.cpp
  e2e/UiFlowTest.cpp
  feedback/audio/AudioServicesTest.cpp
  feedback/camerashake/CameraShakeViewTest.cpp
  feedback/hapticfeedback/HapticFeedbackServiceTest.cpp
  frame/kest/KestBootTest.cpp
  frame/stages/StagesServiceTest.cpp
  platform/assets/FieldTextTest.cpp
  platform/scene/WorldTest.cpp
  platform/sdk/LocalSdkTest.cpp
  publisher/ads/AdsServiceTest.cpp
  publisher/analytics/AnalyticsServiceTest.cpp
  publisher/kest/KestRemoteConfigControllerTest.cpp
  puzzle/platform/PlatformServiceTest.cpp
  platform/tween/TweenTest.cpp)

# Source properties belong to the directory that makes the target, so the lists are applied, once
# every directory has been added, in all of them (wherever a folder's library is made).
function(tiletube_unity_dirs dir out)
  set(dirs ${dir})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tiletube_unity_dirs(${sub} found)
    list(APPEND dirs ${found})
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

function(tiletube_unity_skips)
  list(TRANSFORM TILETUBE_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)
  list(TRANSFORM TILETUBE_UNITY_SKIP_TESTS PREPEND ${CMAKE_SOURCE_DIR}/tests/)
  tiletube_unity_dirs(${CMAKE_SOURCE_DIR} dirs)
  set_source_files_properties(${TILETUBE_UNITY_SKIP} ${TILETUBE_UNITY_SKIP_TESTS} DIRECTORY ${dirs}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tiletube_unity_skips)
