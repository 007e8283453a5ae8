# Writes ${OUT_DIR}/stb_vorbis.h: the packaged stb_vorbis.h with a mapping's submap tables sized for
# the 16 submaps a stream may declare. The packaged header sizes them for 15, so a crafted stream's
# sixteenth writes past them. The file is replaced only when its content changes, so the decoder is
# not rebuilt at every configure. Used by CMakeLists.txt and, as a script, by scripts/fuzz.sh:
#   cmake -DOUT_DIR=dir -P cmake/StbVorbisFixed.cmake
if(NOT OUT_DIR)
  message(FATAL_ERROR "StbVorbisFixed.cmake: OUT_DIR is not set")
endif()
set(_stbVorbisSource /usr/include/stb/stb_vorbis.h)
file(READ ${_stbVorbisSource} _stbVorbis)
string(REGEX REPLACE "submap_floor\\[15\\]" "submap_floor[16]" _stbVorbis "${_stbVorbis}")
string(REGEX REPLACE "submap_residue\\[15\\]" "submap_residue[16]" _stbVorbis "${_stbVorbis}")
if(NOT _stbVorbis MATCHES "submap_floor\\[16\\]" OR NOT _stbVorbis MATCHES "submap_residue\\[16\\]")
  message(FATAL_ERROR "${_stbVorbisSource}: a mapping's submap tables were not found to size for 16")
endif()
file(MAKE_DIRECTORY ${OUT_DIR})
file(WRITE ${OUT_DIR}/stb_vorbis.h.new "${_stbVorbis}")
file(COPY_FILE ${OUT_DIR}/stb_vorbis.h.new ${OUT_DIR}/stb_vorbis.h ONLY_IF_DIFFERENT)
file(REMOVE ${OUT_DIR}/stb_vorbis.h.new)
