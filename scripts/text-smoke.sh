#!/usr/bin/env bash
# Draws the game's screens in every language of the translation table with the real renderer (offscreen
# under xvfb-run): the feature window, settings, shop, quit window, the play view and the result
# screen, one run per language. Fails when a run does not end normally, logs an error, or a screen
# did not open: text that breaks the renderer (a bad glyph, a font table) shows here, where headless
# runs draw nothing.   scripts/text-smoke.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/input.jsonl" << 'LINES'
{"f": 40, "tap": "OkButton"}
{"f": 80, "tap": "SettingsOpenButton"}
{"f": 140, "key": 27}
{"f": 180, "tap": "ShopOpenButton"}
{"f": 240, "key": 27}
{"f": 280, "key": 27}
{"f": 330, "tap": "StayButton"}
{"f": 370, "tap": "StartGameButton"}
LINES
# Level 3 unsteered is lost about 270 frames after its start (the crash, then the wait before the
# result): the last frame drawn shows the result screen.
languages=$(head -1 data/localisation/Translations.csv | tr -d '\r' | cut -d';' -f2- | tr ';' ' ')
status=0
run() {
  local language=$1
  xvfb-run -a -s "-screen 0 540x960x24" "$build/tiletube" --headless --screen 540x960 --prefs :memory: \
    --language "$language" --pref-str "LANG=$language" --pref-int CurrentStage=2 --input "$work/input.jsonl" \
    --frames 760 --screenshot "$work/$language.png" --screenshot-frame 759 --trace "$work/$language.jsonl" \
    > "$work/$language.txt" 2>&1
}
pids=()
for language in $languages; do
  run "$language" &
  pids+=("$!")
  # Two at a time: each is a GPU process of its own.
  [ ${#pids[@]} -ge 2 ] && { wait "${pids[0]}" || true; pids=("${pids[@]:1}"); }
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
for language in $languages; do
  trace="$work/$language.jsonl"
  missing=""
  for window in PopUps/FeatureUnlockWindow PopUps/SettingsWindow PopUps/UnlockablesShopWindow \
                PopUps/QuitGameWindow UI/GameplayWindow UI/StageFinishedWindow; do
    grep -q "\"e\":\"window\",\"path\":\"$window\",\"open\":true" "$trace" 2> /dev/null || missing="$missing $window"
  done
  errors=$(grep -c '"level":"error"' "$trace" 2> /dev/null || true)
  ended=$(tail -1 "$trace" 2> /dev/null | grep -c '"e":"exit"' || true)
  if [ -n "$missing" ] || [ "${errors:-0}" -ne 0 ] || [ "$ended" -ne 1 ] || [ ! -s "$work/$language.png" ]; then
    echo "$language: not drawn through (missing:${missing:- none}; $errors error lines; ended $ended)"
    tail -5 "$work/$language.txt"
    status=1
  else
    echo "$language: every screen drawn"
  fi
done
exit $status
