#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus ASan and UBSan) from only the sources each one
# needs (the targets that run game code also link the default build), and runs each for SECONDS
# (default 5) on its seed corpus in fuzz/corpus/NAME. New inputs go
# to build/fuzz/corpus/NAME, findings to build/fuzz/findings/NAME; a finding fails the script.
#   scripts/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
out=build/fuzz
mkdir -p "$out"
CXX=${FUZZ_CXX:-clang++}
# float-cast-overflow is recoverable only so that fuzz/ubsan.supp can let the decoder's own through.
# The Ogg decoder's header as the game builds it: submap tables for the 16 a stream may declare.
cmake -DOUT_DIR="$out/stb_vorbis_fixed" -P cmake/StbVorbisFixed.cmake
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fsanitize-recover=float-cast-overflow -fno-sanitize=function -I. -I"$out/stb_vorbis_fixed"
       -isystem /usr/include/stb -isystem /usr/include/AL
       -DTILETUBE_DATA_DIR="\"$PWD/data\"" -DGLM_FORCE_XYZW_ONLY)

declare -A sources=(
  [wav]="fuzz/FuzzWav.cpp platform/audio/OggReader.cpp platform/audio/WavReader.cpp platform/audio/AudioClip.cpp platform/core/FileBytes.cpp"
  [picture]="fuzz/FuzzPicture.cpp platform/render/Bitmap.cpp platform/render/StbImpl.cpp platform/core/FileBytes.cpp"
  [font]="fuzz/FuzzFont.cpp platform/render/Font.cpp platform/core/Utf8.cpp platform/render/StbImpl.cpp platform/core/Log.cpp platform/core/FileBytes.cpp"
  [script]="fuzz/FuzzScript.cpp platform/input/ScriptedInput.cpp platform/input/Input.cpp platform/app/Interruptions.cpp platform/core/Log.cpp"
  [assets]="fuzz/FuzzAssets.cpp platform/assets/AssetDatabase.cpp platform/scene/SceneLoadGraph.cpp"
  [translation]="fuzz/FuzzTranslation.cpp localisation/translation/TranslationConfig.cpp localisation/translation/TranslationService.cpp"
  [remote]="fuzz/FuzzRemote.cpp publisher/kest/KestRemoteConfigController.cpp publisher/kest/KestRemoteConfig.cpp"
)
# These run game code: the sources above are compiled with the fuzzer's coverage and sanitizers,
# and everything else they need comes from the default build's libraries (built here if missing).
declare -A linksGame=([assets]=1 [translation]=1 [remote]=1)
# The build whose libraries they link (FUZZ_BUILD, default build/default; CI passes build/ci).
gameBuild=${FUZZ_BUILD:-build/default}
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(wav picture font script assets translation remote)
gameLibs=()
for name in "${names[@]}"; do
  if [ -n "${linksGame[$name]:-}" ] && [ ${#gameLibs[@]} -eq 0 ]; then
    [ -f "$gameBuild/build.ninja" ] || cmake --preset "$(basename "$gameBuild")" > /dev/null
    cmake --build "$gameBuild" -j "${FUZZ_JOBS:-3}" --target tiletube > /dev/null
    mapfile -t gameLibs < <(find "$gameBuild" -name '*.a' -not -path '*/tests/*' -not -path '*/bench/*' | sort)
  fi
done

# Builds first, side by side (at most FUZZ_JOBS compilers, default 3), then the runs one after another.
pids=()
for name in "${names[@]}"; do
  bin="$out/fuzz_$name"
  # Rebuilt only when one of its sources is newer than the binary.
  rebuild=0
  links=()
  if [ -n "${linksGame[$name]:-}" ]; then
    links=(-Wl,--start-group "${gameLibs[@]}" -Wl,--end-group -lglfw -lGL -lopenal -lsqlite3 -lpthread -ldl)
    for lib in "${gameLibs[@]}"; do [ "$lib" -nt "$bin" ] && rebuild=1; done
  fi
  for src in ${sources[$name]}; do [ "$src" -nt "$bin" ] && rebuild=1; done
  if [ ! -x "$bin" ] || [ $rebuild -eq 1 ]; then
    while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-3}" ]; do wait -n; done
    echo "== building fuzz_$name"
    "$CXX" "${flags[@]}" ${sources[$name]} "${links[@]}" -o "$bin" &
    pids+=($!)
  fi
done
for pid in "${pids[@]}"; do wait "$pid"; done  # set -e: a failed build stops the script

# Inputs as long as the files they stand for: the font fuzzer starts from the whole shipped font.
declare -A maxLen=([font]=1048576)
status=0
for name in "${names[@]}"; do
  bin="$out/fuzz_$name"
  mkdir -p "$out/corpus/$name" "$out/findings/$name" "fuzz/corpus/$name"
  [ "$name" = font ] && cp data/fonts/*.ttf "$out/corpus/$name/"
  echo "== fuzz_$name for ${seconds}s"
  if ! UBSAN_OPTIONS="suppressions=$PWD/fuzz/ubsan.supp:halt_on_error=1:print_stacktrace=1" \
       "$bin" -max_total_time="$seconds" -max_len="${maxLen[$name]:-65536}" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$out/findings/$name/" -print_final_stats=1 \
        "$out/corpus/$name" "fuzz/corpus/$name" 2> "$out/fuzz_$name.log"; then
    echo "fuzz_$name found a fault:"; tail -40 "$out/fuzz_$name.log"; status=1
  else
    grep -E "Done [0-9]+ runs" "$out/fuzz_$name.log" | tail -1
  fi
done
exit $status
